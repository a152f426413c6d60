// Materials: the table of shader kinds, property ids, and the defaults a kind gives.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Material;
using engine::Shader;
using Kind = Shader::Kind;

// Each row lists what one kind must give, and the loop checks it twice: through the static
// KindInfo table and through a Shader built with that kind.
TEST(ShaderKindsTest, EveryKindDrawsAsItsRowSays) {
    struct Row {
        Kind kind;
        int queue;
        Shader::Blend blend;
        bool cull, lit, decal, fogToBlack;
    };
    using B = Shader::Blend;
    const Row rows[] = {
        {Kind::Lit, 2000, B::none, true, true, false, false},
        {Kind::DecalPaint, 2000, B::none, true, true, true, false},
        {Kind::DecalGlass, 3000, B::alpha, true, true, true, false},
        {Kind::Transparent, 3000, B::alpha, true, true, false, false},
        {Kind::Unlit, 2000, B::none, true, false, false, false},
        {Kind::UnlitBlend, 3000, B::alpha, true, false, false, false},
        {Kind::Particles, 3000, B::alpha, false, false, false, false},
        {Kind::ParticlesAdd, 3000, B::additive, false, false, false, true},
        {Kind::UI, 3000, B::alpha, false, false, false, false},
    };
    // Ties the table to Shader::kKinds, so raising that count without adding a row stops the
    // build.
    static_assert(std::size(rows) == Shader::kKinds);
    for (const Row& r : rows) {
        // Puts the kind's number into each failure message, since all rows share the same checks.
        SCOPED_TRACE(static_cast<int>(r.kind));
        const Shader::Info& info = Shader::KindInfo(r.kind);
        // Particles and UI have equal rows apart from the kind, so this is the check that tells
        // those two apart.
        EXPECT_EQ(info.kind, r.kind);
        EXPECT_EQ(info.queue, r.queue);
        EXPECT_EQ(info.blend, r.blend);
        EXPECT_EQ(info.cull, r.cull);
        EXPECT_EQ(info.Defines("LIT"), r.lit);
        EXPECT_EQ(info.Defines("DECAL_PAINT"), r.decal);
        EXPECT_EQ(info.fogToBlack, r.fogToBlack);
        EXPECT_EQ(info.bindings.empty(), !r.decal) << "only the decal paints bind more than colour";
        Shader shader("test", r.kind);
        EXPECT_EQ(shader.renderQueue(), r.queue);
        // 2500 lies between the two queues in use: 2000 must report not blended and 3000 blended,
        // which matches the rows' blend column.
        EXPECT_EQ(shader.blended(), r.queue >= 2500);
    }
}

TEST(MaterialTest, PropertiesReadTheSameByNameAndById) {
    const int color = Shader::PropertyToID("_Color"), tint = Shader::PropertyToID("_TintForTest");
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(color, tint);
    EXPECT_EQ(Shader::PropertyName(tint), "_TintForTest");
    // An id that names no property gives an empty name instead of an error.
    EXPECT_EQ(Shader::PropertyName(-1), "");
    EXPECT_EQ(Material::ColorId(), color);

    Material m("Unlit/Color");
    m.SetColor("_TintForTest", {0.1f, 0.2f, 0.3f, 1});
    // Set by name and read by id; the float below goes the other way round, so both routes must
    // reach the same slot.
    EXPECT_FLOAT_EQ(m.GetColor(tint).g, 0.2f);
    m.SetFloat(tint, 4);  // a float and a colour may share a name
    EXPECT_FLOAT_EQ(m.GetFloat("_TintForTest"), 4);
    auto t = std::make_shared<engine::Texture2D>(2, 2);
    m.setMainTexture(t);
    m.SetTextureOffset("_MainTex", {0.5f, 0});
    ASSERT_NE(m.FindTexture(Material::MainTexId()), nullptr);
    EXPECT_EQ(m.FindTexture(Material::MainTexId())->texture, t);
    EXPECT_FLOAT_EQ(m.mainTextureOffset().x, 0.5f);
    // Setting only the offset must leave the scale at 1.
    EXPECT_FLOAT_EQ(m.GetTextureScale("_MainTex").x, 1);
    // This id already holds a colour and a float, yet neither counts as a texture.
    EXPECT_EQ(m.FindTexture(tint), nullptr);
    EXPECT_FLOAT_EQ(m.GetTextureScale(tint).y, 1) << "an unset texture is not stretched";
    // A copy has its own values.
    Material copy(m);
    copy.SetColor(tint, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(m.GetColor("_TintForTest").r, 0.1f);
    // The copy has its own slots, but the slot's pointer still leads to the same texture object.
    EXPECT_EQ(copy.mainTexture(), t);
}

TEST(MaterialTest, ADecalPaintStartsWithItsDefaultsAndKeepsSetValuesWhenItsShaderChanges) {
    Material paint(std::make_shared<Shader>("test paint", Kind::DecalPaint));
    EXPECT_FLOAT_EQ(paint.GetFloat("_MatCapLookupIntensity"), 1);
    EXPECT_FLOAT_EQ(paint.GetFloat("_ReflectionStrength"), 0.2f);
    // Checked before the alpha, because reading 0 alone would not show that a default was set.
    EXPECT_TRUE(paint.HasProperty("_DiffuseColor"));
    EXPECT_FLOAT_EQ(paint.GetColor("_DiffuseColor").a, 0);
    EXPECT_FLOAT_EQ(paint.color().r, 1) << "every material starts white";

    Material lit("Standard");
    EXPECT_FALSE(lit.HasProperty("_ReflectionStrength"));
    lit.SetColor("_Color", {0.5f, 0, 0, 1});
    // A value may be set before the shader knows the property. It is stored, and must survive the
    // switch to the decal shader below.
    lit.SetFloat("_ReflectionStrength", 0.7f);
    const unsigned before = lit.version();
    Shader::AddName("Test/Decal Glass", Kind::DecalGlass);
    lit.setShader(Shader::Find("Test/Decal Glass"));
    // Compared with greater-than, so a shader change may raise the version by more than one.
    EXPECT_GT(lit.version(), before);
    EXPECT_FLOAT_EQ(lit.color().r, 0.5f);
    EXPECT_FLOAT_EQ(lit.GetFloat("_ReflectionStrength"), 0.7f);
    // Never set on this material, so the 1 comes from the new shader's defaults, which fill only
    // what is missing.
    EXPECT_FLOAT_EQ(lit.GetFloat("_MatCapLookupIntensity"), 1);
    EXPECT_EQ(lit.renderQueue(), 3000);
}

}  // namespace
