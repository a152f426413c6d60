/*
 * Draws the frame's lists with OpenGL 3.3, on the context that is current when it is called. A
 * frame runs BeginFrame, DrawCamera for each camera, DrawInterface, then EndFrame, which collects
 * errors and publishes the counters. Meshes and textures are copied to the GPU when first drawn,
 * cached by object id, and sent again when their version changes; EndFrame periodically drops
 * copies that have gone unused. Materials choose among shader variants that are all built at
 * start, so a draw only looks up a program and sets its uniforms.
 */
#include "engine/render/GLBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/app/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Must match the array sizes written as 12 in kCommon; DrawCamera cuts longer light lists to this
// length.
constexpr int kMaxLights = 12;
// 24 bands need 25 rows of two vertices, so the strip is drawn with 50 vertices. Motion blur draws
// the same strip to cover its rectangle.
constexpr int kSkyBands = 24;

// Light from the sun (directional lights) and the ambient, and the fog, are worked out at
// the vertices: the art is flat-shaded, so this is exact on each face and it spares a software
// renderer most of the per-pixel work. Point and spot lights (street lights at night) are
// added per pixel, so their pools of light show on large faces.
const char* kCommon = R"(
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform int uLightCount;
uniform int uLocalStart;
uniform int uLightType[12];
uniform vec3 uLightPos[12];
uniform vec3 uLightDir[12];
uniform vec3 uLightColor[12];
uniform float uLightRange[12];
uniform float uLightSpot[12];
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
)";

// uMainST holds the offset in xy and the scale in zw; vUV2 keeps the mesh's own coordinates, so a
// decal does not tile with the main texture. The light loop stops at uLocalStart because only
// directional lights are summed here. vFog is the share of the surface colour that remains, 1
// meaning no fog: with linear fog from 10 to 110, a vertex 60 away gets (110 - 60) / 100 = 0.5.
// Mode 2 is exponential and any higher mode is exponential squared.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uMainST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec2 vUV2;
out vec4 vColor;
out vec3 vLight;
out float vFog;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUV = aUV * uMainST.zw + uMainST.xy;
    vUV2 = aUV;
    vColor = aColor;
    vec3 sum = uAmbient;
#ifdef LIT
    vec3 n = normalize(vNormal);
    for (int i = 0; i < uLocalStart; ++i)
        sum += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
#endif
    vLight = sum;
    float f = 1.0;
    if (uFogMode != 0) {
        float dist = length(vWorld - uCamPos);
        if (uFogMode == 1) f = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFogParams.z * dist);
        else f = exp(-pow(uFogParams.z * dist, 2.0));
    }
    vFog = f;
    gl_Position = uViewProj * w;
}
)";

// The defines added by MakeAll decide which parts exist, and with them which uniforms. A local
// light fades with the square of the distance left: at half its range it gives 0.25 of its
// strength. A spot goes from dark at its edge cosine to full a quarter of the way towards 1, so an
// edge of 0.8 is full from 0.85. Decal paint is mixed over the base by the decal's alpha before
// lighting, and reflections are added after it. Fog comes last and leaves alpha alone, so blended
// surfaces keep their coverage.
const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec2 vUV2;
in vec4 vColor;
in vec3 vLight;
in float vFog;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
#ifdef DECAL_PAINT
uniform sampler2D uDecal;
uniform vec4 uDecalColor;
uniform float uReflection;
uniform float uMatCap;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
#endif

#ifdef LOCAL_LIGHTS
vec3 LocalLights(vec3 n, vec3 p) {
    vec3 sum = vec3(0.0);
    for (int i = uLocalStart; i < uLightCount; ++i) {
        vec3 d = uLightPos[i] - p;
        float dist = length(d);
        if (dist >= uLightRange[i]) continue;
        vec3 l = d / max(dist, 1e-4);
        float fall = 1.0 - dist / uLightRange[i];
        fall *= fall;
        if (uLightType[i] == 2) {
            float c = dot(-l, uLightDir[i]);
            fall *= smoothstep(uLightSpot[i], mix(uLightSpot[i], 1.0, 0.25), c);
        }
        sum += uLightColor[i] * max(dot(n, l), 0.0) * fall;
    }
    return sum;
}
#endif

void main() {
#ifdef TEXTURED
    vec4 base = texture(uMainTex, vUV) * uColor * vColor;
#else
    vec4 base = uColor * vColor;
#endif
#ifdef DECAL_PAINT
    vec4 decal = texture(uDecal, vUV2) * uDecalColor;
    base.rgb = mix(base.rgb, decal.rgb, decal.a);
#endif
    vec3 col = base.rgb;
#if defined(DECAL_PAINT) || defined(LOCAL_LIGHTS)
    vec3 n = normalize(vNormal);
#endif
#ifdef LIT
    vec3 light = vLight;
#ifdef LOCAL_LIGHTS
    light += LocalLights(n, vWorld);
#endif
    col = base.rgb * light;
#endif
#ifdef DECAL_PAINT
    col *= uMatCap;
    vec3 v = normalize(vWorld - uCamPos);
    vec3 r = reflect(v, n);
    vec3 sky = mix(uSkyHorizon, uSkyTop, clamp(r.y, 0.0, 1.0));
    float fres = 0.35 + 0.65 * pow(1.0 - max(dot(-v, n), 0.0), 3.0);
    col += sky * uReflection * fres;
    for (int i = 0; i < uLocalStart; ++i)
        col += uLightColor[i] * uReflection * pow(max(dot(r, -uLightDir[i]), 0.0), 40.0);
#endif
    col += uEmission;
    col = mix(uFogColor, col, vFog);
    fragColor = vec4(col, base.a);
}
)";

// The sky's colour is worked out at the corners of horizontal bands across the screen and
// blended between them: cheap for a software renderer, and smooth enough for a gradient.
const char* kSkyVertex = R"(
layout(location = 0) in vec2 aPos;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uCamPos;
out vec3 vColor;
void main() {
    vec4 p = uInvViewProj * vec4(aPos, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w - uCamPos);
    float t = clamp(dir.y * 2.5, 0.0, 1.0);
    vColor = mix(uSkyHorizon, uSkyTop, sqrt(t));
    gl_Position = vec4(aPos, 1.0, 1.0);
}
)";
const char* kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The output alpha is the uniform alone, so the alpha stored with the earlier frames has no effect
// on the mix.
const char* kBlurFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uTex;
uniform float uAlpha;
void main() { fragColor = vec4(texture(uTex, vNdc * 0.5 + 0.5).rgb, uAlpha); }
)";
// The strip's positions are already in clip space; the fragment stage maps -1..1 to texture
// coordinates 0..1.
const char* kBlurVertex = R"(
layout(location = 0) in vec2 aPos;
out vec2 vNdc;
void main() { vNdc = aPos; gl_Position = vec4(aPos, 0.0, 1.0); }
)";

// Maps pixels to clip space with the origin at the bottom left: x = 480 on a screen 1920 wide
// becomes -0.5.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// A plain-colour batch samples the white texture, so the vertex colour comes through unchanged.
const char* kUiFragment = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

// The interleaved layout sent to the vertex buffer. Upload describes it to GL with offsetof, and
// its attribute numbers must match the locations in kVertex.
struct Vertex {
    float pos[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};

// The GPU copy of one mesh. `version` is the mesh version last sent and `used` the frame it was
// last asked for, which Evict reads. The staging vectors stay allocated so that a mesh changing
// each frame does not allocate each time.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::uint64_t version = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> parts;  // first index, count
    long long used = 0;
    std::vector<Vertex> staging;
    std::vector<std::uint32_t> indices;
};

// Either an uploaded picture or a render target; a non-zero `fbo` marks the target. `version` is
// kept only for pictures, and `w` and `h` only for targets, where a change of size forces new
// storage.
struct GpuTexture {
    GLuint tex = 0;
    std::uint64_t version = 0;
    GLuint fbo = 0, depth = 0;  // render textures
    int w = 0, h = 0;
    long long used = 0;
};

// A linked program with its uniform locations. A uniform that the variant leaves out stays at -1,
// and GL silently ignores writes to location -1, so the draw code can set most uniforms without
// asking which variant is in use.
struct Program {
    GLuint id = 0;
    GLint model = -1, viewProj = -1, normalMat = -1, mainST = -1, color = -1, emission = -1,
          ambient = -1, camPos = -1, lightCount = -1, localStart = -1, lightType = -1, lightPos = -1,
          lightDir = -1, lightColor = -1, lightRange = -1, lightSpot = -1, fogMode = -1,
          fogColor = -1, fogParams = -1, mainTex = -1, decal = -1, decalColor = -1,
          reflection = -1, matCap = -1, skyTop = -1, skyHorizon = -1;
};

// Compiles one stage; on failure says why in `error` (when it is still empty).
GLuint Compile(GLenum type, const std::string& src, const char* what, std::string& error) {
    // The shader is returned even when it fails, so Link can delete it in the usual way; callers
    // learn of the failure from `error`.
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    // Only the first failure is kept, since later ones are often its consequences.
    if (!ok && error.empty()) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("the ") + what + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                " shader does not compile: " + log;
    }
    return s;
}

GLuint Link(const std::string& vs, const std::string& fs, const char* what, std::string& error) {
    // A stage that did not compile also makes the link fail. The link log is used only when
    // nothing has been reported yet, so it never replaces the real cause.
    const bool before = error.empty();
    GLuint v = Compile(GL_VERTEX_SHADER, vs, what, error), f = Compile(GL_FRAGMENT_SHADER, fs, what, error);
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok && before && error.empty()) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("the ") + what + " program does not link: " + log;
    }
    // A shader still attached to a program is only marked here; GL frees it when the program is
    // deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

Program MakeProgram(const std::string& defines, const char* what, std::string& error) {
    // GLSL wants the version line before anything else, and the defines must precede the code that
    // tests them.
    std::string head = "#version 330 core\n" + defines + kCommon;
    Program p;
    p.id = Link(head + kVertex, head + kFragment, what, error);
    // The id is kept on failure so that the destructor can delete the program; the locations stay
    // at -1.
    if (!error.empty()) return p;
    auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.model = u("uModel");
    p.viewProj = u("uViewProj");
    p.normalMat = u("uNormalMat");
    p.mainST = u("uMainST");
    p.color = u("uColor");
    p.emission = u("uEmission");
    p.ambient = u("uAmbient");
    p.camPos = u("uCamPos");
    p.lightCount = u("uLightCount");
    p.localStart = u("uLocalStart");
    p.lightType = u("uLightType");
    p.lightPos = u("uLightPos");
    p.lightDir = u("uLightDir");
    p.lightColor = u("uLightColor");
    p.lightRange = u("uLightRange");
    p.lightSpot = u("uLightSpot");
    p.fogMode = u("uFogMode");
    p.fogColor = u("uFogColor");
    p.fogParams = u("uFogParams");
    p.mainTex = u("uMainTex");
    p.decal = u("uDecal");
    p.decalColor = u("uDecalColor");
    p.reflection = u("uReflection");
    p.matCap = u("uMatCap");
    p.skyTop = u("uSkyTop");
    p.skyHorizon = u("uSkyHorizon");
    // Sampler units are stored in the program, so setting them once is enough: unit 0 for the main
    // texture, unit 1 for the decal. glUniform1i acts on the program in use, hence the call before
    // it.
    glUseProgram(p.id);
    if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
    if (p.decal >= 0) glUniform1i(p.decal, 1);
    return p;
}

void NormalMatrix(const Matrix4x4& m, float out[9]) {
    float a = m(0, 0), b = m(0, 1), c = m(0, 2), d = m(1, 0), e = m(1, 1), f = m(1, 2),
          g = m(2, 0), h = m(2, 1), i = m(2, 2);
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // A model flattened on one axis has determinant 0, and dividing by it would give infinities.
    // With 1 instead, scale (1, 0, 1) yields the diagonal 0, 1, 0, which still points normals
    // along the flat axis.
    if (std::fabs(det) < 1e-20f) det = 1;
    float inv = 1 / det;
    // Inverse transpose, column by column.
    out[0] = A * inv;
    out[1] = B * inv;
    out[2] = C * inv;
    out[3] = -(b * i - c * h) * inv;
    out[4] = (a * i - c * g) * inv;
    out[5] = -(a * h - b * g) * inv;
    out[6] = (b * f - c * e) * inv;
    out[7] = -(a * f - c * d) * inv;
    out[8] = (a * e - b * d) * inv;
}

}  // namespace

// All GL names and caches of the backend. The maps are keyed by object id and hold no pointer to
// the engine's object, so an entry can outlive its mesh or texture until Evict drops it.
struct GLBackend::Impl {
    // Programs by feature: lit, decal paint, with point and spot lights, with a texture.
    enum : int { kLit = 1, kDecalPaint = 2, kLocal = 4, kTextured = 8, kVariants = 16 };
    // Indexed by the feature bits added together: textured (8), lit (1) and local lights (4) give
    // slot 13.
    Program programs[kVariants];
    // Marks the slots that hold a program, because MakeAll stops at the first error and leaves the
    // later ones unmade.
    bool made[kVariants] = {};
    // Every variant is made and checked as the backend starts, so none compiles mid-race.
    void MakeAll(const std::string& extra, std::string& error) {
        // The order follows the feature bits, so a name's index is its flag value; a new bit would
        // double this table.
        static const char* names[kVariants] = {
            "unlit", "lit", "decal paint", "lit decal paint", "unlit (local lights)", "lit (local lights)",
            "decal paint (local lights)", "lit decal paint (local lights)", "textured unlit", "textured lit",
            "textured decal paint", "textured lit decal paint", "textured unlit (local lights)",
            "textured lit (local lights)", "textured decal paint (local lights)",
            "textured lit decal paint (local lights)"};
        for (int flags = 0; flags < kVariants && error.empty(); ++flags) {
            std::string d = extra;
            // Decal paint is always lit: its fragment code relies on the normal and the
            // directional lights, so the bit switches LIT on even without kLit.
            if (flags & (kLit | kDecalPaint)) d += "#define LIT\n";
            if (flags & kDecalPaint) d += "#define DECAL_PAINT\n";
            if (flags & kLocal) d += "#define LOCAL_LIGHTS\n";
            if (flags & kTextured) d += "#define TEXTURED\n";
            programs[flags] = MakeProgram(d, names[flags], error);
            made[flags] = true;
        }
    }
    Program& ProgramFor(int flags) { return programs[flags]; }
    // The program switches of a kind of shader (textured or not is the material's).
    static int VariantOf(Shader::Kind kind, bool localLights) {
        // Worked out on first use and kept, so drawing does not search a shader's defines for each
        // material.
        static const auto kByKind = [] {
            std::array<int, Shader::kKinds> v{};
            for (int k = 0; k < Shader::kKinds; ++k) {
                const Shader::Info& info = Shader::KindInfo(static_cast<Shader::Kind>(k));
                // Decal paint is tested first because it already includes lighting, so such a kind
                // needs no kLit bit.
                v[k] = info.Defines("DECAL_PAINT") ? kDecalPaint : info.Defines("LIT") ? kLit : 0;
            }
            return v;
        }();
        const int v = kByKind[static_cast<int>(kind)];
        // An unlit kind has v = 0 and never takes the local-light bit, so it keeps the cheaper
        // program at night. A lit one becomes 1 | 4 = 5.
        return v | (v && localLights ? kLocal : 0);
    }
    std::string startError;  // why the backend could not start, or empty
    int glErrors = 0;
    std::string lastGLError;
    GLuint skyProgram = 0, uiProgram = 0;
    GLint skyInv = -1, skyTop = -1, skyHorizon = -1, skyCam = -1, uiScreen = -1, uiTex = -1;
    GLuint skyVao = 0, skyVbo = 0, uiVao = 0, uiVbo = 0, uiEbo = 0;
    // One white pixel that stands in for a missing texture; multiplying by it changes nothing.
    GLuint white = 0;
    // The frames before this one, for motion blur.
    GLuint blurTex = 0, blurProgram = 0;
    GLint blurAlpha = -1;
    int blurW = 0, blurH = 0;
    // True while blurTex holds a picture that may be blended. It goes false when the blur is off
    // or the texture gets new storage.
    bool blurValid = false;
    std::unordered_map<int, GpuMesh> meshes;
    std::unordered_map<int, GpuTexture> textures;
    long long frame = 0;
    int screenW = 1, screenH = 1;
    int drawCalls = 0, materialChanges = 0;
    // The figures of the last finished frame. The pair above is still counting during a frame, so
    // the public getters read these.
    int lastDrawCalls = 0, lastMaterialChanges = 0;
    // Light uniforms of the current camera, kept for each program as it is first used.
    int lightCount = 0, localStart = 0;
    // The vectors below are packed as x, y, z in a row, the form glUniform3fv takes for an array.
    int lightType[kMaxLights];
    float lightPos[kMaxLights * 3], lightDir[kMaxLights * 3], lightColor[kMaxLights * 3],
        lightRange[kMaxLights], lightSpot[kMaxLights];

    // Returns the mesh's GPU copy, sending all of it again when the version differs. The reference
    // stays valid while other meshes are added, since an unordered_map does not move its elements,
    // but not past an Evict that erases the entry.
    GpuMesh& Upload(const Mesh& m) {
        GpuMesh& g = meshes[m.id()];
        g.used = frame;
        if (g.version == m.version() && g.vao) return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<void*>(offsetof(Vertex, pos)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<void*>(offsetof(Vertex, normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<void*>(offsetof(Vertex, uv)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                  reinterpret_cast<void*>(offsetof(Vertex, color)));
        } else {
            // The vertex array remembers its element buffer but not the current GL_ARRAY_BUFFER
            // binding, so only the vertex buffer must be bound again before glBufferData.
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        }
        const auto& v = m.vertices();
        const auto& n = m.normals();
        const auto& uv = m.uv();
        const auto& c = m.colors();
        g.staging.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            Vertex& o = g.staging[i];
            o.pos[0] = v[i].x;
            o.pos[1] = v[i].y;
            o.pos[2] = v[i].z;
            // Arrays shorter than the positions are filled in: normals point up, texture
            // coordinates are 0 and colours are white, so a mesh without colours shows its
            // material's colour unchanged.
            Vector3 ni = i < n.size() ? n[i] : Vector3{0, 1, 0};
            o.normal[0] = ni.x;
            o.normal[1] = ni.y;
            o.normal[2] = ni.z;
            o.uv[0] = i < uv.size() ? uv[i].x : 0;
            o.uv[1] = i < uv.size() ? uv[i].y : 0;
            Color32 cc = i < c.size() ? Color32::From(c[i]) : Color32{255, 255, 255, 255};
            o.color[0] = cc.r;
            o.color[1] = cc.g;
            o.color[2] = cc.b;
            o.color[3] = cc.a;
        }
        g.indices.clear();
        g.parts.clear();
        // All submeshes share one index buffer, each as a range: triangle lists of 6 and 9 indices
        // become (0, 6) and (6, 9). The indices are not shifted, because every submesh refers to
        // the same vertices.
        for (int s = 0; s < m.subMeshCount(); ++s) {
            const auto& t = m.GetTriangles(s);
            g.parts.push_back({static_cast<std::uint32_t>(g.indices.size()),
                               static_cast<std::uint32_t>(t.size())});
            g.indices.insert(g.indices.end(), t.begin(), t.end());
        }
        // glBufferData replaces the whole store, so a mesh may grow or shrink between versions.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.staging.size() * sizeof(Vertex)),
                     g.staging.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint32_t)),
                     g.indices.data(), GL_DYNAMIC_DRAW);
        g.version = m.version();
        return g;
    }

    // Gives the colour texture, depth buffer and framebuffer of a render texture, creating them on
    // first use. A change of size gives the same GL names new storage, so the old picture is lost
    // and the target is cleared again.
    GpuTexture& RenderTarget(const RenderTexture& rt) {
        GpuTexture& g = textures[rt.id()];
        g.used = frame;
        if (g.fbo && g.w == rt.width() && g.h == rt.height()) return g;
        if (!g.tex) glGenTextures(1, &g.tex);
        glBindTexture(GL_TEXTURE_2D, g.tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // GL's default minifying filter expects mipmaps, which a target does not have; without
        // this the texture would be incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!g.fbo) glGenFramebuffers(1, &g.fbo);
        if (!g.depth) glGenRenderbuffers(1, &g.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt.width(), rt.height());
        glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.tex, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Debug::LogError("render texture " + rt.name + " cannot be drawn into");
        // Never drawn reads as transparent black.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The size is noted last and is what the early return compares, so a later call at the
        // same size changes nothing.
        g.w = rt.width();
        g.h = rt.height();
        return g;
    }

    // Gives the GL texture to bind, uploading it when it is new or its version changed. A null
    // texture, an empty one or an unknown type gives white. An upload binds to the active texture
    // unit, so the caller selects the unit before calling.
    GLuint TextureOf(const Texture* t) {
        if (!t) return white;
        if (auto* rt = dynamic_cast<const RenderTexture*>(t)) return RenderTarget(*rt).tex;
        auto* t2 = dynamic_cast<const Texture2D*>(t);
        if (!t2 || t2->width() == 0 || t2->height() == 0) return white;
        GpuTexture& g = textures[t->id()];
        g.used = frame;
        // The filter and wrap modes are applied along with the pixels, so a change to either
        // reaches GL with the next version.
        if (g.tex && g.version == t->version()) return g.tex;
        if (!g.tex) glGenTextures(1, &g.tex);
        glBindTexture(GL_TEXTURE_2D, g.tex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, t2->GetPixels32().data());
        bool point = t->filterMode == FilterMode::Point;
        // Only trilinear filtering reads mipmaps, so the other modes do not pay for building them.
        bool mips = t->filterMode == FilterMode::Trilinear;
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        GLint wrap = t->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.version = t->version();
        return g.tex;
    }

    void Evict() {
        // Meshes and textures nobody drew for a while are released (their owners are gone or
        // hidden; a hidden one is uploaded again when it shows).
        for (auto it = meshes.begin(); it != meshes.end();) {
            // EndFrame calls this every 300 frames, so an unused mesh lives somewhat longer than
            // 600 frames. Zero-length gaps are impossible to mistake here: a mesh drawn this frame
            // has a difference of 0.
            if (frame - it->second.used > 600) {
                glDeleteVertexArrays(1, &it->second.vao);
                glDeleteBuffers(1, &it->second.vbo);
                glDeleteBuffers(1, &it->second.ebo);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            // Render targets are kept however long they go unused: their picture exists only on
            // the GPU and could not be uploaded again.
            if (frame - it->second.used > 600 && !it->second.fbo) {
                glDeleteTextures(1, &it->second.tex);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// Debug builds hear what the driver says about errors and misuse as it happens; not the
// AddressSanitizer build, whose leak check at exit cannot stop Mesa's threads once the
// driver's debug output is on (its tracer crashes), and which the end-of-frame error count
// covers just as well.
#if !defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
#define KORVAND_GL_DEBUG_OUTPUT 1
#endif
namespace {
#ifdef KORVAND_GL_DEBUG_OUTPUT
void GLAPIENTRY DebugOutput(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                            const void*) {
    if (severity == GL_DEBUG_SEVERITY_NOTIFICATION) return;
    const std::string text = std::string("GL says: ") + (message ? message : "");
    if (type == GL_DEBUG_TYPE_ERROR)
        Debug::LogError(text);
    else
        Debug::LogWarning(text);
}
#endif
}  // namespace

// Returns null when the renderer cannot start, with the reason logged and, if `whyNot` is given,
// copied there. A GL context must already be current, because the version check and the
// constructor both talk to GL.
std::unique_ptr<GLBackend> GLBackend::Create(std::string* whyNot, const std::string& shaderDefines) {
    auto refuse = [&](const std::string& why) {
        Debug::LogError("the renderer cannot start: " + why);
        if (whyNot) *whyNot = why;
        return std::unique_ptr<GLBackend>();
    };
    // epoxy gives the version as major × 10 + minor, so 33 means 3.3, which the shaders' version
    // line requires.
    if (epoxy_gl_version() < 33)
        return refuse("OpenGL 3.3 is not available (found " + std::to_string(epoxy_gl_version()) + ")");
    std::unique_ptr<GLBackend> b(new GLBackend(shaderDefines));
    // The constructor cannot return a failure, so it leaves the reason in startError. On refusal
    // `b` goes out of scope and its destructor releases what was made.
    if (!b->impl_->startError.empty()) return refuse(b->impl_->startError);
#ifdef KORVAND_GL_DEBUG_OUTPUT
    // Debug output is core from OpenGL 4.3 and otherwise comes with this extension; a plain 3.3
    // context goes without it.
    if (epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_KHR_debug")) {
        glEnable(GL_DEBUG_OUTPUT);
        glDebugMessageCallback(DebugOutput, nullptr);
    }
#endif
    while (glGetError() != GL_NO_ERROR) {
    }  // what the set-up left behind is not the first frame's
    return b;
}

GLBackend::GLBackend(const std::string& shaderDefines) : impl_(std::make_unique<Impl>()) {
    auto& s = *impl_;
    std::string head = "#version 330 core\n";
    // All programs report into this one string, so the first failure stands. Set-up carries on
    // regardless, and Create checks the string afterwards.
    std::string& error = s.startError;
    s.MakeAll(shaderDefines, error);
    s.skyProgram = Link(head + kSkyVertex, head + kSkyFragment, "sky", error);
    s.skyInv = glGetUniformLocation(s.skyProgram, "uInvViewProj");
    s.skyTop = glGetUniformLocation(s.skyProgram, "uSkyTop");
    s.skyHorizon = glGetUniformLocation(s.skyProgram, "uSkyHorizon");
    s.skyCam = glGetUniformLocation(s.skyProgram, "uCamPos");
    s.uiProgram = Link(head + kUiVertex, head + kUiFragment, "interface", error);
    s.blurProgram = Link(head + kBlurVertex, head + kBlurFragment, "motion blur", error);
    s.blurAlpha = glGetUniformLocation(s.blurProgram, "uAlpha");
    // The sampler can only be set on the program in use.
    glUseProgram(s.blurProgram);
    glUniform1i(glGetUniformLocation(s.blurProgram, "uTex"), 0);
    s.uiScreen = glGetUniformLocation(s.uiProgram, "uScreen");
    s.uiTex = glGetUniformLocation(s.uiProgram, "uTex");

    // A strip of bands from the bottom of the screen to the top.
    float strip[2 * 2 * (kSkyBands + 1)];
    // Each row is a left and a right corner at the same height, the order a triangle strip needs.
    // Heights run from -1 to 1, with row 12 at 0.
    for (int i = 0; i <= kSkyBands; ++i) {
        float y = -1 + 2.0f * i / kSkyBands;
        strip[i * 4 + 0] = -1, strip[i * 4 + 1] = y, strip[i * 4 + 2] = 1, strip[i * 4 + 3] = y;
    }
    glGenVertexArrays(1, &s.skyVao);
    glGenBuffers(1, &s.skyVbo);
    glBindVertexArray(s.skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.skyVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof strip, strip, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glGenVertexArrays(1, &s.uiVao);
    glGenBuffers(1, &s.uiVbo);
    glGenBuffers(1, &s.uiEbo);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    // Bound while uiVao is bound, so the vertex array records it and DrawInterface need not bind
    // it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiEbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    // Unbound so that a later element buffer binding cannot change what uiVao recorded.
    glBindVertexArray(0);

    const std::uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // With no mipmaps, a filter that does not need them must be chosen or the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The GL context must still be current here. Names that were never created are 0, which GL's
// delete calls ignore.
GLBackend::~GLBackend() {
    auto& s = *impl_;
    for (auto& [id, g] : s.meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    for (auto& [id, g] : s.textures) {
        glDeleteTextures(1, &g.tex);
        if (g.fbo) glDeleteFramebuffers(1, &g.fbo);
        if (g.depth) glDeleteRenderbuffers(1, &g.depth);
    }
    for (int i = 0; i < Impl::kVariants; ++i)
        if (s.made[i]) glDeleteProgram(s.programs[i].id);
    for (GLuint p : {s.skyProgram, s.uiProgram, s.blurProgram}) glDeleteProgram(p);
    if (s.blurTex) glDeleteTextures(1, &s.blurTex);
    glDeleteVertexArrays(1, &s.skyVao);
    glDeleteBuffers(1, &s.skyVbo);
    glDeleteVertexArrays(1, &s.uiVao);
    glDeleteBuffers(1, &s.uiVbo);
    glDeleteBuffers(1, &s.uiEbo);
    glDeleteTextures(1, &s.white);
}

// Blends the earlier frames over the rectangle just drawn, then stores the result as the new
// history. The mix feeds itself: an amount of 0.5 gives the history a weight of 0.425, so a
// picture keeps about 0.43 of its strength after one frame and 0.18 after two. DrawCamera calls it
// with the viewport and scissor still set to the same rectangle, which the strip then fills.
void GLBackend::ApplyMotionBlur(float amount, int x, int y, int w, int h) {
    auto& s = *impl_;
    if (amount <= 0) {
        // Dropping the history means that switching the blur on again starts from a fresh frame
        // and not from an old picture.
        s.blurValid = false;
        return;
    }
    if (!s.blurTex || s.blurW != w || s.blurH != h) {
        if (!s.blurTex) glGenTextures(1, &s.blurTex);
        glBindTexture(GL_TEXTURE_2D, s.blurTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        s.blurW = w;
        s.blurH = h;
        // New storage has undefined contents, so it must be filled by the copy below before it is
        // ever blended.
        s.blurValid = false;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.blurTex);
    if (s.blurValid) {
        // The earlier frames over this one, then the mix becomes the earlier frames.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(s.blurProgram);
        // The factor 0.85 keeps some of the new frame even at an amount of 1, so the picture
        // cannot freeze.
        glUniform1f(s.blurAlpha, 0.85f * amount);
        // The sky's strip covers the whole clip square and has its positions at location 0, as the
        // blur program expects.
        glBindVertexArray(s.skyVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kSkyBands + 1));
        ++s.drawCalls;
        glDisable(GL_BLEND);
    }
    // Reads from the bound framebuffer into blurTex, which is still bound on unit 0. On the first
    // blurred frame this copy is all that happens, and it seeds the history.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    s.blurValid = true;
}

int GLBackend::glErrors() const { return impl_->glErrors; }
const std::string& GLBackend::lastGLError() const { return impl_->lastGLError; }
void GLBackend::ForgetGLErrors() {
    impl_->glErrors = 0;
    impl_->lastGLError.clear();
}

// Figures of the last finished frame, so they hold still while a new one is being drawn.
int GLBackend::drawCalls() const { return impl_->lastDrawCalls; }
int GLBackend::materialChanges() const { return impl_->lastMaterialChanges; }

void GLBackend::BeginFrame(int w, int h) {
    auto& s = *impl_;
    ++s.frame;
    s.screenW = w;
    s.screenH = h;
    s.drawCalls = s.materialChanges = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // glClear obeys both the scissor rectangle and the depth mask, so these are reset before it;
    // otherwise part of the screen or the depth would keep the last frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws one camera in a fixed order: clear, opaque items, sky, blended items, then motion blur on
// the screen. Blended items come after the sky because they mix with what is behind them and write
// no depth, so a later sky would paint over them.
void GLBackend::DrawCamera(const CameraDraw& cam, const DrawList& list) {
    auto& s = *impl_;
    int tw = s.screenW, th = s.screenH;
    if (cam.target) {
        GpuTexture& g = s.RenderTarget(*cam.target);
        glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
        tw = g.w;
        th = g.h;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    (void)tw;
    (void)th;
    GLint vx = static_cast<GLint>(cam.viewport.x), vy = static_cast<GLint>(cam.viewport.y);
    GLsizei vw = static_cast<GLsizei>(cam.viewport.width), vh = static_cast<GLsizei>(cam.viewport.height);
    if (vw <= 0 || vh <= 0) return;
    glViewport(vx, vy, vw, vh);
    // The viewport alone does not limit glClear; the scissor does, so a camera covering part of
    // the target leaves the rest as it was.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    Matrix4x4 viewProj = cam.projection * cam.view;
    const RenderSettings& rs = cam.settings;

    switch (cam.clearFlags) {
        case 0: glClear(GL_DEPTH_BUFFER_BIT); break;  // the sky is drawn after the opaque objects
        case 1:
            glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours already there and clears only the depth, so this camera draws over the
        // earlier picture without being hidden by its objects. Other values clear nothing.
        case 2: glClear(GL_DEPTH_BUFFER_BIT); break;
        default: break;
    }

    // Lights past the shader's limit are dropped. With two directional and three local lights,
    // localStart becomes 2 and lightCount 5: the vertex stage sums lights 0 and 1, the fragment
    // stage 2 to 4.
    s.lightCount = std::min<int>(kMaxLights, static_cast<int>(list.lights.size()));
    // Directional lights come first in the list.
    s.localStart = 0;
    while (s.localStart < s.lightCount && list.lights[s.localStart].type == 0) ++s.localStart;
    for (int i = 0; i < s.lightCount; ++i) {
        const FrameLight& l = list.lights[i];
        s.lightType[i] = l.type;
        float* p = s.lightPos + i * 3;
        p[0] = l.position.x, p[1] = l.position.y, p[2] = l.position.z;
        float* d = s.lightDir + i * 3;
        // The shaders use the direction in dot products without normalising it, so its length must
        // be 1.
        Vector3 dn = l.direction.normalized();
        d[0] = dn.x, d[1] = dn.y, d[2] = dn.z;
        float* c = s.lightColor + i * 3;
        c[0] = l.color.r, c[1] = l.color.g, c[2] = l.color.b;
        s.lightRange[i] = l.range;
        s.lightSpot[i] = l.spotCos;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clockwise triangles count as front faces here, the reverse of GL's default; with that
    // default, culling would remove the wrong sides.
    glFrontFace(GL_CW);

    // What is bound at the moment, so that neighbouring items with the same material or mesh skip
    // the state changes.
    const Program* current = nullptr;
    const Material* lastMat = nullptr;
    GLuint lastVao = 0;
    // Sends what stays the same for the whole camera. GL keeps uniforms in each program, so this
    // is needed once for every program the camera uses.
    auto setCamera = [&](const Program& p) {
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, viewProj.m);
        glUniform3f(p.camPos, cam.position.x, cam.position.y, cam.position.z);
        glUniform3f(p.ambient, rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
        // 0 switches the fog off in the shader, so the engine's modes are moved up by one: its
        // value 0 becomes 1, linear.
        glUniform1i(p.fogMode, rs.fog ? static_cast<int>(rs.fogMode) + 1 : 0);
        glUniform3f(p.fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
        glUniform3f(p.fogParams, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
        glUniform1i(p.lightCount, s.lightCount);
        glUniform1i(p.localStart, s.localStart);
        if (s.lightCount > 0) {
            glUniform1iv(p.lightType, s.lightCount, s.lightType);
            glUniform3fv(p.lightPos, s.lightCount, s.lightPos);
            glUniform3fv(p.lightDir, s.lightCount, s.lightDir);
            glUniform3fv(p.lightColor, s.lightCount, s.lightColor);
            glUniform1fv(p.lightRange, s.lightCount, s.lightRange);
            glUniform1fv(p.lightSpot, s.lightCount, s.lightSpot);
        }
        // Only the decal variants declare the sky colours, and they declare both together, so one
        // test covers the two.
        if (p.skyTop >= 0) {
            glUniform3f(p.skyTop, rs.skyTopColor.r, rs.skyTopColor.g, rs.skyTopColor.b);
            glUniform3f(p.skyHorizon, rs.skyHorizonColor.r, rs.skyHorizonColor.g,
                        rs.skyHorizonColor.b);
        }
    };
    // Local to this call, so the next camera sends its own matrices, lights and fog to each
    // program again.
    bool setFor[Impl::kVariants] = {};
    // Without point or spot lights the cheaper variants are chosen, which have no per-pixel light
    // loop.
    const bool local = s.localStart < s.lightCount;

    auto drawItems = [&](const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items) {
            const Material& mat = *item.material;
            const Shader::Info& info = mat.shader()->info();
            if (&mat != lastMat) {
                const Material::TextureProp* mainProp = mat.FindTexture(Material::MainTexId());
                const Texture* main = mainProp ? mainProp->texture.get() : nullptr;
                const Vector2 off = mainProp ? mainProp->offset : Vector2{0, 0};
                const Vector2 scale = mainProp ? mainProp->scale : Vector2{1, 1};
                // A material without a main texture gets an untextured variant and so saves the
                // texture read for each pixel.
                const int slot = (main ? Impl::kTextured : 0) | s.VariantOf(info.kind, local);
                const Program* p = &s.ProgramFor(slot);
                if (p != current) {
                    glUseProgram(p->id);
                    current = p;
                    if (!setFor[slot]) {
                        setCamera(*p);
                        setFor[slot] = true;
                    }
                }
                // The queue decides the blending, not the list the item came from. Blended items
                // still test depth but do not write it, so overlapping ones do not cut each other
                // out.
                bool blended = item.queue >= 2500;
                if (blended) {
                    glEnable(GL_BLEND);
                    // Additive blending adds to the colour behind and never darkens it. The other
                    // mode blends alpha with its own factors so that coverage builds up in a
                    // render target: 0.5 over 0.5 gives 0.75, where the colour factors would give
                    // 0.5.
                    if (info.blend == Shader::Blend::additive)
                        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    else
                        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                            GL_ONE_MINUS_SRC_ALPHA);
                    glDepthMask(GL_FALSE);
                } else {
                    glDisable(GL_BLEND);
                    glDepthMask(GL_TRUE);
                }
                if (info.cull)
                    glEnable(GL_CULL_FACE);
                else
                    glDisable(GL_CULL_FACE);

                Color c = mat.color();
                glUniform4f(current->color, c.r, c.g, c.b, c.a);
                // Added light fades out into the fog; fogging it toward the fog's colour
                // would add that colour as a grey sheet.
                const Color fog = info.fogToBlack ? Color{0, 0, 0, 1} : rs.fogColor;
                // Replaces the fog colour sent by setCamera, since it depends on the material; it
                // is sent at each material change so that the last one's choice does not linger.
                glUniform3f(current->fogColor, fog.r, fog.g, fog.b);
                Color e = mat.GetColor(Material::EmissionColorId());
                glUniform3f(current->emission, e.r, e.g, e.b);
                glUniform4f(current->mainST, off.x, off.y, scale.x, scale.y);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, s.TextureOf(main));
                for (const Shader::Binding& b : info.bindings) {
                    switch (b.uniform) {
                        case Shader::Uniform::decalTexture: {
                            const Material::TextureProp* t = mat.FindTexture(b.property);
                            // Unit 1 is selected before TextureOf runs, as an upload there would
                            // otherwise replace the main texture on unit 0. Unit 0 is selected
                            // again afterwards for the code that follows.
                            glActiveTexture(GL_TEXTURE1);
                            glBindTexture(GL_TEXTURE_2D, s.TextureOf(t ? t->texture.get() : nullptr));
                            glActiveTexture(GL_TEXTURE0);
                            break;
                        }
                        case Shader::Uniform::decalColor: {
                            Color d = mat.HasProperty(b.property) ? mat.GetColor(b.property) : Color::clear();
                            // With its texture missing, the decal would sample plain white and
                            // cover the paint with the decal colour. Alpha 0 makes the shader's
                            // mix leave the base colour as it is.
                            if (b.maskedBy >= 0 && !mat.GetTexture(b.maskedBy)) d.a = 0;
                            glUniform4f(current->decalColor, d.r, d.g, d.b, d.a);
                            break;
                        }
                        case Shader::Uniform::reflection:
                        case Shader::Uniform::matCap: {
                            // A material that lacks the property takes the value given by the
                            // shader's binding.
                            const float v = mat.HasProperty(b.property) ? mat.GetFloat(b.property) : b.fallback;
                            glUniform1f(b.uniform == Shader::Uniform::reflection ? current->reflection : current->matCap, v);
                            break;
                        }
                    }
                }
                lastMat = &mat;
                ++s.materialChanges;
            }
            GpuMesh& g = s.Upload(*item.mesh);
            // A submesh index past the mesh's current parts is skipped, not drawn from a wrong
            // range.
            if (item.submesh >= static_cast<int>(g.parts.size())) continue;
            auto [first, count] = g.parts[item.submesh];
            if (count == 0) continue;
            if (g.vao != lastVao) {
                glBindVertexArray(g.vao);
                lastVao = g.vao;
            }
            glUniformMatrix4fv(current->model, 1, GL_FALSE, item.model.m);
            float nm[9];
            NormalMatrix(item.model, nm);
            glUniformMatrix3fv(current->normalMat, 1, GL_FALSE, nm);
            // GL wants a byte offset into the index buffer, and each index has four bytes: first =
            // 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * 4));
            ++s.drawCalls;
        }
    };
    drawItems(list.opaque);
    if (cam.clearFlags == 0) {
        // The sky fills only what no opaque object covers (at the far plane's depth).
        glDepthMask(GL_FALSE);
        // The sky lies exactly at depth 1, the value the buffer was cleared to, so a strict
        // less-than test would reject all of it.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(s.skyProgram);
        // The sky shader takes the screen corners back into the world through this inverse, which
        // gives the view direction that picks the colour.
        Matrix4x4 inv = viewProj.inverse();
        glUniformMatrix4fv(s.skyInv, 1, GL_FALSE, inv.m);
        glUniform3f(s.skyTop, rs.skyTopColor.r, rs.skyTopColor.g, rs.skyTopColor.b);
        glUniform3f(s.skyHorizon, rs.skyHorizonColor.r, rs.skyHorizonColor.g, rs.skyHorizonColor.b);
        glUniform3f(s.skyCam, cam.position.x, cam.position.y, cam.position.z);
        glBindVertexArray(s.skyVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kSkyBands + 1));
        ++s.drawCalls;
        // The sky used its own program, vertex array, blending and culling, so the first blended
        // item must set everything again. setFor stays as it is, because the programs keep their
        // camera uniforms.
        current = nullptr;
        lastMat = nullptr;
        lastVao = 0;
    }
    drawItems(list.blended);
    // A camera that draws over another (clearing only depth, or nothing: a lens-flare
    // camera) leaves the screen's blur history to the camera below it.
    if (!cam.target && cam.clearFlags < 2) ApplyMotionBlur(cam.motionBlur, vx, vy, vw, vh);
    // Blended items leave depth writing off, and the next depth clear would then do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    if (cam.target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws the interface over the finished cameras. There is no depth test: batches are drawn in list
// order, so later ones cover earlier ones. Vertex positions are pixels of a w × h screen.
void GLBackend::DrawInterface(const UiDrawList& ui, int w, int h) {
    auto& s = *impl_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.uiProgram);
    glUniform2f(s.uiScreen, static_cast<float>(w), static_cast<float>(h));
    glUniform1i(s.uiTex, 0);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    // The whole list is sent once and each batch then draws a range of its indices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)),
                 ui.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(ui.indices.size() * sizeof(std::uint32_t)),
                 ui.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : ui.batches) {
        if (b.count == 0) continue;
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The clip is rounded outwards so that partly covered pixels stay: x = 10.3 with width
            // 20.4 becomes pixels 10 to 31, a width of 21. An inverted rectangle gives size 0,
            // since GL rejects negative sizes.
            int x0 = static_cast<int>(std::floor(b.clip.x)), y0 = static_cast<int>(std::floor(b.clip.y));
            int x1 = static_cast<int>(std::ceil(b.clip.x + b.clip.width));
            int y1 = static_cast<int>(std::ceil(b.clip.y + b.clip.height));
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, s.TextureOf(b.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.first) * 4));
        ++s.drawCalls;
    }
    // Left on, the last batch's clip would also cut whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void GLBackend::EndFrame() {
    auto& s = *impl_;
    // Any error the frame made is counted and said once per frame.
    for (GLenum e = glGetError(), n = 0; e != GL_NO_ERROR && n < 16; e = glGetError(), ++n) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(e));
        // The first error is kept and logged; the others are only counted. At most 16 are counted
        // in a frame, so a context that keeps reporting errors cannot hold the loop forever.
        if (n == 0) {
            s.lastGLError = std::string("GL error ") + code + " in frame " + std::to_string(s.frame);
            Debug::LogError(s.lastGLError);
        }
        ++s.glErrors;
    }
    // Published only now, so the getters never show a half-counted frame.
    s.lastDrawCalls = s.drawCalls;
    s.lastMaterialChanges = s.materialChanges;
    if (s.frame % 300 == 0) s.Evict();
}

// Reads the back buffer at the size given to BeginFrame, so it belongs after drawing and before
// the buffers are swapped, when the contents become undefined. Rows come bottom first, as GL
// stores them.
bool GLBackend::ReadScreen(std::vector<Color32>& out, int& w, int& h) {
    auto& s = *impl_;
    w = s.screenW;
    h = s.screenH;
    out.resize(static_cast<std::size_t>(w) * h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return true;
}

// Reads a render texture's pixels back, bottom row first. A null texture leaves `out` untouched.
// One with no GL target yet fills `out` with transparent black at the size it already has;
// otherwise `out` is resized to the target.
void GLBackend::ReadPixels(const RenderTexture* rt, std::vector<Color32>& out) {
    auto& s = *impl_;
    if (!rt) return;
    auto it = s.textures.find(rt->id());
    if (it == s.textures.end() || !it->second.fbo) {
        for (auto& p : out) p = Color32{};
        return;
    }
    GpuTexture& g = it->second;
    out.resize(static_cast<std::size_t>(g.w) * g.h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, g.w, g.h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
