/*
 * Models traffic cars from boxes and cylinders, with sizes looked up by kind. BuildVaried turns a
 * running number into a kind and a colour and hands them to Build, which gathers the body in one
 * mesh, puts each set of lamps in a glowing mesh of its own and adds three shadow projectors. Only
 * the body and the day shadow start active; the other parts wait to be switched on through the
 * pointers in Parts. Lengths run along z around the car's middle, and heights count from the
 * ground.
 */
#include "game/scenes/art/TrafficCarBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Projector.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObjects.h"

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

// Needs one entry for each of kColours, since Build picks an index over that whole range.
const Color kPaints[TrafficCarBuilder::kColours] = {
    {0.85f, 0.85f, 0.86f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.7f, 0.1f, 0.1f, 1},
    {0.12f, 0.25f, 0.6f, 1},  {0.55f, 0.56f, 0.6f, 1},  {0.15f, 0.45f, 0.25f, 1},
    {0.9f, 0.55f, 0.1f, 1},   {0.45f, 0.3f, 0.2f, 1},   {0.35f, 0.7f, 0.85f, 1},
    {0.96f, 0.96f, 0.94f, 1}};
const Color kGlass{0.08f, 0.1f, 0.14f, 1};
const Color kTrim{0.06f, 0.06f, 0.07f, 1};
const Color kTyre{0.04f, 0.04f, 0.04f, 1};

// L, W and H are the outer length, width and height. In the kinds with a glass cabin, belt is the
// height where paint ends and glass begins.
struct Dims {
    float L, W, H, belt, cabin0, cabin1;  // cabin z range
};

Dims DimsOf(TrafficCarBuilder::Kind k) {
    using K = TrafficCarBuilder::Kind;
    switch (k) {
        case K::hatchback: return {3.9f, 1.72f, 1.48f, 0.85f, -1.8f, 0.5f};
        case K::suv: return {4.6f, 1.9f, 1.78f, 1.05f, -2.1f, 0.6f};
        case K::taxi: return {4.5f, 1.78f, 1.45f, 0.85f, -1.3f, 0.7f};
        case K::van: return {4.9f, 1.95f, 2.1f, 1.0f, -2.3f, 1.6f};
        case K::pickup: return {5.2f, 1.9f, 1.8f, 1.0f, -0.2f, 1.3f};
        case K::truck: return {7.5f, 2.4f, 3.2f, 1.3f, 2.1f, 3.6f};
        case K::bus: return {11.0f, 2.5f, 3.1f, 1.2f, -5.3f, 5.4f};
        // A value without a case of its own gets the sedan's sizes.
        case K::sedan:
        default: return {4.4f, 1.78f, 1.44f, 0.85f, -1.4f, 0.7f};
    }
}

// Gives the mesh and its object the same name; the material decides whether the part is lit by the
// scene or glows by itself.
GameObject* Part(const char* name, GameObject* parent, MeshBuilder& b, bool glow,
                 bool active = true) {
    auto* go = ArtObjects::MeshObject(name, parent, b.Build(name),
                                      glow ? ArtMaterials::Glow() : ArtMaterials::Lit());
    go->SetActive(active);
    return go;
}

GameObject* Shadow(const char* name, GameObject* parent, float L, float W, float yaw,
                   float tilt, bool active) {
    auto* go = GameObject::Create(name, parent);
    go->transform().localPosition = {0, 3, 0};
    // A tilt of 0 looks straight down. With 12 degrees from 3 m up, the shadow's centre moves
    // about 0.64 m along the car, and the yaw chooses towards which end.
    go->transform().localRotation = engine::Quaternion::Euler(90 - tilt, yaw, 0);
    auto* p = go->AddComponent<engine::Projector>();
    p->material = ArtMaterials::BlobShadow();
    p->orthographicSize = L * 0.55f;
    // The shape follows the car's outline: the sedan, 4.4 by 1.78, gets a size of 2.42 and an
    // aspect of 0.445.
    p->aspectRatio = W / L * 1.1f;
    p->farClipPlane = 10;
    go->SetActive(active);
    return go;
}

}  // namespace

TrafficCarBuilder::Parts TrafficCarBuilder::Build(Kind kind, int colour, GameObject* parent) {
    Dims d = DimsOf(kind);
    Parts p;
    p.length = d.L;
    p.width = d.W;
    p.height = d.H;
    // Taxis ignore `colour`. The double remainder keeps negative numbers in range: -3 becomes 7,
    // and 13 becomes 3.
    Color paint = kind == Kind::taxi ? Color{0.95f, 0.78f, 0.1f, 1}
                                     : kPaints[((colour % kColours) + kColours) % kColours];
    // The names must stand in the order of Kind, whose value is the index.
    static const char* kNames[] = {"Sedan", "Hatchback", "SUV", "Taxi", "Van", "Pickup", "Truck", "Bus"};
    p.root = GameObject::Create(std::string("Traffic ") + kNames[static_cast<int>(kind)], parent);

    MeshBuilder m;
    const float L = d.L, W = d.W, H = d.H, r = kind == Kind::truck || kind == Kind::bus ? 0.5f : 0.34f;
    // Height of the body's underside above the ground: 0.3 for truck and bus, 0.204 for the
    // others.
    const float clear = r * 0.6f;
    if (kind == Kind::truck) {
        // A cab at the front and a tall cargo box behind it.
        m.AddBox({0, (clear + 2.6f) / 2, 2.85f}, {W, 2.6f - clear, 1.5f}, paint);
        m.AddBox({0, 2.3f, 3.62f}, {W - 0.2f, 0.8f, 0.04f}, kGlass);
        // The cargo box runs from z = -3.6 to 1.8 and the cab starts at 2.1, which leaves a gap of
        // 0.3 between them.
        m.AddBox({0, (0.9f + H) / 2, -0.9f}, {W + 0.05f, H - 0.9f, 5.4f}, {0.9f, 0.9f, 0.88f, 1});
        m.AddBox({0, 0.75f, -0.9f}, {W - 0.3f, 0.2f, 5.4f}, kTrim);
    } else if (kind == Kind::bus) {
        m.AddBox({0, (clear + H) / 2, 0}, {W, H - clear, L}, paint);
        // The panes are 2 cm thick and centred 1 cm outside the body, so they lie on its sides
        // instead of inside them.
        for (float x : {-W / 2 - 0.01f, W / 2 + 0.01f})
            m.AddBox({x, 2.1f, -0.2f}, {0.02f, 0.8f, L - 1.6f}, kGlass);
        m.AddBox({0, 2.0f, L / 2 + 0.01f}, {W - 0.2f, 1.1f, 0.02f}, kGlass);
        m.AddBox({0, 0.9f, 0}, {W + 0.02f, 0.18f, L}, {0.95f, 0.95f, 0.95f, 1});
    } else {
        m.AddBox({0, (clear + d.belt) / 2, 0}, {W, d.belt - clear, L}, paint);
        if (kind == Kind::pickup) {
            // Cab, then an open bed with low sides.
            m.AddTaperedBox({0, (d.belt + H) / 2, (d.cabin0 + d.cabin1) / 2},
                            {W - 0.1f, H - d.belt, d.cabin1 - d.cabin0}, 0.08f, 0.35f, 0.05f, kGlass);
            m.AddBox({0, H - 0.03f, (d.cabin0 + d.cabin1) / 2 - 0.1f}, {W - 0.3f, 0.06f, d.cabin1 - d.cabin0 - 0.5f}, paint);
            for (float x : {-W / 2 + 0.05f, W / 2 - 0.05f})
                m.AddBox({x, d.belt + 0.2f, -1.4f}, {0.1f, 0.4f, 2.2f}, paint);
            m.AddBox({0, d.belt + 0.2f, -L / 2 + 0.05f}, {W, 0.4f, 0.1f}, paint);
        } else {
            // in1 and in0 are how far the glass leans in at the front and the rear towards the
            // top. Van, SUV and hatchback get a nearly upright rear.
            float in1 = kind == Kind::van ? 0.25f : 0.45f, in0 = kind == Kind::van || kind == Kind::suv || kind == Kind::hatchback ? 0.08f : 0.35f;
            // The glass ends 6 cm below H, and the roof panel fills exactly that height.
            m.AddTaperedBox({0, (d.belt + H - 0.06f) / 2, (d.cabin0 + d.cabin1) / 2},
                            {W - 0.12f, H - 0.06f - d.belt, d.cabin1 - d.cabin0}, 0.1f, in1, in0, kGlass);
            // The roof spans what the leaning glass leaves at the top: for the sedan from -1.05 to
            // 0.25, plus 4 cm of overlap.
            m.AddBox({0, H - 0.03f, (d.cabin0 + in0 + d.cabin1 - in1) / 2},
                     {W - 0.3f, 0.06f, d.cabin1 - d.cabin0 - in0 - in1 + 0.04f}, paint);
        }
        // The sign stands above H, so the taxi's reported height does not include it.
        if (kind == Kind::taxi) m.AddBox({0, H + 0.1f, -0.3f}, {0.5f, 0.14f, 0.22f}, {0.98f, 0.98f, 0.9f, 1});
    }
    // Bumpers and wheels.
    m.AddBox({0, clear + 0.1f, L / 2 - 0.03f}, {W + 0.04f, 0.2f, 0.1f}, kTrim);
    m.AddBox({0, clear + 0.1f, -L / 2 + 0.03f}, {W + 0.04f, 0.2f, 0.1f}, kTrim);
    // The overhang is 18 % of the length but at least 0.8 m: the hatchback's axles lie at 1.15
    // from the middle, the bus's at 3.52.
    float axle = L / 2 - std::max(0.8f, L * 0.18f);
    for (float z : {axle, -axle})
        for (float x : {-W / 2 + 0.12f, W / 2 - 0.12f})
            m.AddCylinder({x, r, z}, {1, 0, 0}, r, 0.26f, 10, kTyre);
    // Heavy vehicles get a second rear axle 1.3 m ahead of the first, for the bus at z = -2.22.
    if (kind == Kind::bus || kind == Kind::truck)
        for (float x : {-W / 2 + 0.12f, W / 2 - 0.12f}) m.AddCylinder({x, r, -axle + 1.3f}, {1, 0, 0}, r, 0.26f, 10, kTyre);
    p.model = Part("Model", p.root, m, false);

    // Lamps sit 15 cm below the belt but no higher than 1 m: 0.7 for the sedan, 1.0 for the truck.
    const float lampY = std::min(d.belt - 0.15f, 1.0f);
    MeshBuilder front, rear, brake, left, right, flash;
    for (float x : {-W / 2 + 0.25f, W / 2 - 0.25f}) {
        front.AddBox({x, lampY, L / 2 + 0.01f}, {0.3f, 0.1f, 0.04f}, {1, 0.97f, 0.85f, 1});
        rear.AddBox({x, lampY, -L / 2 - 0.01f}, {0.3f, 0.1f, 0.04f}, {0.8f, 0.05f, 0.05f, 1});
        // The flash is larger than the night lamp and reaches 2 cm further out, so it covers the
        // lamp when both are on.
        flash.AddBox({x, lampY, L / 2 + 0.03f}, {0.34f, 0.14f, 0.04f}, {1, 1, 1, 1});
    }
    brake.AddBox({0, lampY + 0.02f, -L / 2 - 0.03f}, {W - 0.3f, 0.08f, 0.04f}, {1, 0.1f, 0.1f, 1});
    // Each signal mesh holds the front and the rear lamp of its side, so one switch blinks both.
    for (float z : {L / 2 + 0.02f, -L / 2 - 0.02f}) {
        left.AddBox({-W / 2 + 0.06f, lampY, z}, {0.1f, 0.08f, 0.05f}, {1, 0.6f, 0.05f, 1});
        right.AddBox({W / 2 - 0.06f, lampY, z}, {0.1f, 0.08f, 0.05f}, {1, 0.6f, 0.05f, 1});
    }
    // The light cone hangs under this part, so it goes on and off with the lamps.
    p.frontLights = Part("FrontLights", p.root, front, true, false);
    // The night lamps' light on the road ahead.
    ArtObjects::LightCone(p.frontLights, L / 2 + 0.2f, 16, W, W * 3.6f);
    p.rearLights = Part("RearLights", p.root, rear, true, false);
    p.brakeLight = Part("BrakeLight", p.root, brake, true, false);
    p.leftSignal = Part("LeftSignal", p.root, left, true, false);
    p.rightSignal = Part("RightSignal", p.root, right, true, false);
    p.headLight = Part("HeadLight", p.root, flash, true, false);
    p.dayShadow = Shadow("DayShadow", p.root, L, W, 0, 12, true);
    // Turned by 180 degrees, this shadow leans towards the opposite end from DayShadow.
    p.dayShadowReverse = Shadow("DayShadowReverse", p.root, L, W, 180, 12, false);
    p.nightShadow = Shadow("NightShadow", p.root, L, W, 0, 0, false);
    return p;
}

TrafficCarBuilder::Parts TrafficCarBuilder::BuildVaried(int index, GameObject* parent) {
    // Ordinary cars are common, big vehicles rare.
    static const Kind kMix[] = {Kind::sedan, Kind::hatchback, Kind::suv,   Kind::sedan,
                                Kind::taxi,  Kind::van,       Kind::sedan, Kind::pickup,
                                Kind::hatchback, Kind::truck, Kind::suv,   Kind::bus};
    int n = static_cast<int>(sizeof kMix / sizeof kMix[0]);
    // Negative numbers wrap as well: -1 gives entry 11, the bus.
    int i = ((index % n) + n) % n;
    // Index 13 gives a hatchback with colour 92, which Build reduces to paint 2.
    return Build(kMix[i], index * 7 + index / n, parent);
}
