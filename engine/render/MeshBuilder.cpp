/*
 * Appends shapes to parallel position, normal, colour and texture coordinate arrays, plus one
 * index list per sub-mesh, and copies them all into a new Mesh in Build. The solid shapes and the
 * ground work out their corners and pass them to AddQuad and AddTriangle, the two methods that
 * write vertices. Corner order matters throughout, because the same order gives both the winding
 * and the normal. SetSubmesh chooses the index list that later shapes go to, while the vertices
 * are shared by all sub-meshes.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

Vector3 AnyPerpendicular(const Vector3& a) {
    // A cross product with a nearly parallel vector is close to zero and has no usable direction,
    // so a steep axis is crossed with right instead of up. Expects a unit vector: (0, 1, 0) takes
    // right, (1, 0, 0) takes up.
    Vector3 t = std::fabs(a.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(a, t).normalized();
}
}  // namespace

void MeshBuilder::SetSubmesh(int index) {
    // A negative index counts as 0. The list only grows, so submesh_ is always a valid index for
    // the Add methods; index 3 on a new builder leaves four lists, the unused ones empty.
    submesh_ = index < 0 ? 0 : index;
    if (submeshes_.size() <= static_cast<std::size_t>(submesh_)) submeshes_.resize(submesh_ + 1);
}

void MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          const Color& color, Vector2 uv0, Vector2 uv1) {
    // One normal, taken from a, b and c, serves all four corners, so d must lie in their plane for
    // the shading to fit.
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    // Indices count from the vertices already present, so this must be read before the pushes.
    // With 8 vertices stored, the quad uses 8, 9, 10 and 8, 10, 11.
    auto base = static_cast<std::uint32_t>(positions_.size());
    for (const Vector3* p : {&a, &b, &c, &d}) {
        positions_.push_back(*p);
        normals_.push_back(n);
        colors_.push_back(color);
    }
    uvs_.push_back({uv0.x, uv0.y});
    uvs_.push_back({uv0.x, uv1.y});
    uvs_.push_back({uv1.x, uv1.y});
    uvs_.push_back({uv1.x, uv0.y});
    auto& t = submeshes_[submesh_];
    t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                              const Color& color) {
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    auto base = static_cast<std::uint32_t>(positions_.size());
    for (const Vector3* p : {&a, &b, &c}) {
        positions_.push_back(*p);
        normals_.push_back(n);
        colors_.push_back(color);
        // Texture coordinates are the position seen from above, one unit per repeat, so a triangle
        // standing upright gets coordinates along a single line.
        uvs_.push_back({p->x, p->z});
    }
    auto& t = submeshes_[submesh_];
    t.insert(t.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddBox(const Vector3& c, const Vector3& size, const Color& color,
                         const Quaternion& q) {
    Vector3 h = size * 0.5f;
    // Turns corner signs into a point: scaled by the half size, rotated, then moved to the centre.
    // For size (2, 4, 6), P(1, -1, 1) is c + q * (1, -2, 3).
    auto P = [&](float x, float y, float z) { return c + q * Vector3{x * h.x, y * h.y, z * h.z}; };
    // Each face listed clockwise as seen from outside.
    AddQuad(P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1), color);  // back (-z)
    AddQuad(P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), P(-1, -1, 1), color);      // front (+z)
    AddQuad(P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), P(-1, -1, -1), color);  // left (-x)
    AddQuad(P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1), color);      // right (+x)
    AddQuad(P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), color);      // top (+y)
    AddQuad(P(-1, -1, 1), P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), color);  // bottom (-y)
}

void MeshBuilder::AddTaperedBox(const Vector3& c, const Vector3& size, float ix, float ifr,
                                float ibk, const Color& color) {
    Vector3 h = size * 0.5f;
    float bx0 = c.x - h.x, bx1 = c.x + h.x, bz0 = c.z - h.z, bz1 = c.z + h.z;
    // Insets are distances, not ratios: a width of 2 with ix 0.3 gives a top 1.4 wide. Keep ix
    // below half the width and ifr + ibk below the depth, or the top edges meet or cross over.
    float tx0 = bx0 + ix, tx1 = bx1 - ix, tz0 = bz0 + ibk, tz1 = bz1 - ifr;
    float y0 = c.y - h.y, y1 = c.y + h.y;
    Vector3 b00{bx0, y0, bz0}, b10{bx1, y0, bz0}, b01{bx0, y0, bz1}, b11{bx1, y0, bz1};
    Vector3 t00{tx0, y1, tz0}, t10{tx1, y1, tz0}, t01{tx0, y1, tz1}, t11{tx1, y1, tz1};
    AddQuad(b00, t00, t10, b10, color);  // back
    AddQuad(b11, t11, t01, b01, color);  // front
    AddQuad(b01, t01, t00, b00, color);  // left
    AddQuad(b10, t10, t11, b11, color);  // right
    AddQuad(t00, t01, t11, t10, color);  // top
    AddQuad(b01, b00, b10, b11, color);  // bottom
}

void MeshBuilder::AddCylinder(const Vector3& c, const Vector3& axisIn, float r, float len,
                              int sides, const Color& color) {
    sides = sides < 3 ? 3 : sides;
    Vector3 axis = axisIn.normalized();
    // u and v span the plane across the axis. Their order, with u x v pointing along the axis, is
    // what makes the sides and caps below face outwards.
    Vector3 u = AnyPerpendicular(axis), v = Vector3::Cross(axis, u);
    Vector3 a = c - axis * (len * 0.5f), b = c + axis * (len * 0.5f);
    for (int i = 0; i < sides; ++i) {
        float t0 = 2 * kPi * i / sides, t1 = 2 * kPi * (i + 1) / sides;
        Vector3 d0 = u * std::cos(t0) + v * std::sin(t0), d1 = u * std::cos(t1) + v * std::sin(t1);
        Vector3 a0 = a + d0 * r, a1 = a + d1 * r, b0 = b + d0 * r, b1 = b + d1 * r;
        // Side, and the two caps (fans).
        AddQuad(a0, a1, b1, b0, color);
        AddTriangle(a, a1, a0, color);
        AddTriangle(b, b0, b1, color);
    }
}

void MeshBuilder::AddCone(const Vector3& base, float r, float height, int sides,
                          const Color& color) {
    sides = sides < 3 ? 3 : sides;
    Vector3 tip = base + Vector3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        float t0 = 2 * kPi * i / sides, t1 = 2 * kPi * (i + 1) / sides;
        Vector3 p0 = base + Vector3{std::cos(t0) * r, 0, std::sin(t0) * r};
        Vector3 p1 = base + Vector3{std::cos(t1) * r, 0, std::sin(t1) * r};
        // Going round from p0 to p1 turns from +x towards +z, so this order faces outwards and the
        // base triangle faces down.
        AddTriangle(p0, tip, p1, color);
        AddTriangle(base, p0, p1, color);
    }
}

void MeshBuilder::AddSphere(const Vector3& c, float r, int rings, int sides, const Color& color) {
    // Two rings at least, so that the top row and the bottom row are different rows and each
    // touches just one pole.
    rings = rings < 2 ? 2 : rings;
    sides = sides < 3 ? 3 : sides;
    auto P = [&](int ring, int side) {
        // Ring 0 is the top pole and ring `rings` the bottom one; side runs round the y axis.
        float phi = kPi * ring / rings, th = 2 * kPi * side / sides;
        return c + Vector3{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)} * r;
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            Vector3 a = P(i, j), b = P(i, j + 1), cc = P(i + 1, j + 1), d = P(i + 1, j);
            // At a pole two corners of the patch fall together, so those rows take one triangle
            // per side. With 4 rings and 8 sides that is 8 + 32 + 8 = 48 triangles.
            if (i == 0)
                AddTriangle(a, cc, d, color);
            else if (i == rings - 1)
                AddTriangle(a, b, d, color);
            else
                AddQuad(a, b, cc, d, color);
        }
}

void MeshBuilder::AddGround(float x0, float z0, float x1, float z1, float y, const Color& color,
                            float uvMetres) {
    Vector2 uv0{0, 0}, uv1{1, 1};
    if (uvMetres > 0) {
        // Coordinates come from the position, so neighbouring strips with the same uvMetres
        // continue each other's texture. From x 0 to 30 with uvMetres 10 they run 0 to 3. Without
        // uvMetres the texture covers the area once.
        uv0 = {x0 / uvMetres, z0 / uvMetres};
        uv1 = {x1 / uvMetres, z1 / uvMetres};
    }
    // Faces up only while x1 > x0 and z1 > z0; swapping one pair turns it over.
    AddQuad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, color, uv0, uv1);
}

std::shared_ptr<Mesh> MeshBuilder::Build(const char* name) const {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    // Vertices go in before the triangles, since SetTriangles refuses indices past the vertices.
    // The builder keeps its arrays, so it can be added to and built again.
    m->SetVertices(positions_);
    m->SetNormals(normals_);
    m->SetUVs(uvs_);
    m->SetColors(colors_);
    for (std::size_t s = 0; s < submeshes_.size(); ++s)
        m->SetTriangles(submeshes_[s], static_cast<int>(s));
    return m;
}

}  // namespace engine
