/*
 * Builds the car art from a CarBodyShape, a small set of dimensions that ShapeFor derives from the
 * car's names and class. BuildBody turns that shape into a tree of named and tagged objects, with
 * ShapeOf supplying the profile that the body, cockpit, interior and customisation points share,
 * so these parts stay aligned. Pieces collect in a MeshBuilder and become one mesh object per
 * material. Rims and spoilers are separate objects, and decals are drawn pixel by pixel; all three
 * read their style from the digits in the asset name. Lengths run along z with the nose at +z, and
 * heights are measured from the ground.
 */
#include "game/scenes/art/CarModelBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorIK.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextMesh.h"
#include "game/core/CarStatic.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObjects.h"
#include "game/world/DriverBehaviour.h"
#include "game/world/IntriorColorManager.h"

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

const Color kTrim{0.07f, 0.07f, 0.08f, 1};
const Color kTyre{0.05f, 0.05f, 0.05f, 1};
const Color kHead{1.0f, 0.96f, 0.82f, 1};
const Color kTail{0.85f, 0.05f, 0.05f, 1};
const Color kPlate{0.95f, 0.95f, 0.95f, 1};
const Color kPlateBlue{0.1f, 0.25f, 0.7f, 1};

// The side profile in car space. The clearance and beltline are heights; cabinBack and cabinFront
// are the z of the glass at the beltline. The insets tell how far the glass has come inwards by
// roof height, so the roof runs from cabinBack + insetBack to cabinFront - insetFront.
struct Shape {
    float clearance, beltline, cabinBack, cabinFront, insetBack, insetFront;
};

// The cabin's ends scale with the car's length but the insets are fixed, so a shorter car loses
// roof. A sedan 4.45 long has its cabin from -1.335 to 0.712 and its roof from -0.975 to 0.212.
// The coupe has the least to spare: its roof length is 0.36 * L - 1.24, about 0.38 at 4.5.
Shape ShapeOf(const CarBodyShape& s) {
    float L = s.length;
    switch (s.silhouette) {
        case CarBodyShape::Silhouette::hatchback:
            return {0.2f, 0.86f, -L / 2 + 0.12f, L * 0.16f, 0.18f, 0.55f};
        case CarBodyShape::Silhouette::suv:
            return {0.3f, 1.05f, -L / 2 + 0.18f, L * 0.14f, 0.12f, 0.45f};
        case CarBodyShape::Silhouette::coupe:
            return {0.16f, 0.72f, -L * 0.26f, L * 0.1f, 0.62f, 0.62f};
        case CarBodyShape::Silhouette::sedan:
        default: return {0.2f, 0.85f, -L * 0.3f, L * 0.16f, 0.36f, 0.5f};
    }
}

GameObject* Tagged(const std::string& name, const std::string& tag, GameObject* parent,
                   Vector3 at = {}) {
    auto* go = GameObject::Create(name, parent);
    go->tag = tag;
    go->transform().localPosition = at;
    return go;
}

// ---- the cockpit ---------------------------------------------------------------------------

const Color kDash{0.14f, 0.14f, 0.16f, 1};
const Color kGauge{0.82f, 0.82f, 0.76f, 1};
const Color kSleeve{0.14f, 0.2f, 0.34f, 1};
const Color kSkin{0.86f, 0.66f, 0.52f, 1};
// The fingers' resting place in the hand's space. BuildCockpit puts the finger bones here and the
// clips key their offsets from it, so changing it in one place keeps the rest pose and the
// animation together.
const Vector3 kFingers{0, -0.004f, 0.062f};

// The driver's hands: "Drive" holds; "Fidget" taps the left fingers while "handIdle" is off 0;
// "Shift" closes the right fingers round the lever while "gear" is past half way.
std::shared_ptr<engine::AnimatorController> DriverController() {
    // Built on the first call and shared by every driver after that, so a change made to it
    // through one car reaches them all.
    static std::shared_ptr<engine::AnimatorController> c = [] {
        using Mode = engine::AnimatorCondition::Mode;
        // These paths spell out the bone names that the arm lambda in BuildCockpit creates under
        // "Driver". Renaming or re-nesting a bone there needs the same change here, or the clips
        // no longer find it.
        const std::string left = "LeftShoulder/LeftElbow/LeftHand/LeftFingers";
        const std::string right = "RightShoulder/RightElbow/RightHand/RightFingers";
        auto made = engine::AnimatorController::Create("Driver");
        // Fidget lifts the left fingers 3 cm twice in 0.6 s and comes back without testing a
        // parameter. The two gear conditions are strict, so a value of exactly 0.5 fires neither
        // and the current state holds.
        made->State("Drive", 1, true)
            .Position(0, kFingers, left)
            .Position(0, kFingers, right)
            .State("Fidget", 0.6f)
            .Position(0, kFingers, left)
            .Position(0.15f, kFingers + Vector3{0, 0.03f, 0}, left)
            .Position(0.3f, kFingers, left)
            .Position(0.45f, kFingers + Vector3{0, 0.03f, 0}, left)
            .Position(0.6f, kFingers, left)
            .State("Shift", 0.2f)
            .Position(0, kFingers, right)
            .Position(0.2f, kFingers + Vector3{0, -0.015f, -0.015f}, right)
            .Transition("Drive", "Fidget")
            .WhenInt("handIdle", Mode::NotEqual, 0)
            .Transition("Fidget", "Drive")
            .ExitTime(1)
            .Transition("Drive", "Shift")
            .WhenFloat("gear", Mode::Greater, 0.5f)
            .Transition("Shift", "Drive")
            .WhenFloat("gear", Mode::Less, 0.5f);
        return made;
    }();
    return c;
}

// A limb segment from the bone's origin to `to` (in the bone's space).
void Segment(MeshBuilder& m, Vector3 to, float radius, const Color& c) {
    // The cylinder is placed by its middle, hence the half vector, and takes the full length. A
    // zero `to` has no direction, so callers must pass a real offset.
    m.AddCylinder(to * 0.5f, to.normalized(), radius, to.magnitude(), 6, c);
}

// The inside the driver's-seat view shows: dashboard with its two gauges, steering wheel,
// gear lever on the centre console and the driver's arms, the left hand on the wheel and
// the right one on the lever until the driver's hand placement takes it to the wheel. The
// eye is the anchor "FirstPersonCameraPosition". The cockpit stands hidden ("Cockpit"); the
// car's view controller shows it in the driver's seat.
void BuildCockpit(GameObject* model, const CarBodyShape& s, const Shape& sh) {
    const float W = s.width, H = s.height, y1 = sh.beltline;
    // The windscreen's z at height y: a straight line from cabinFront at the beltline to
    // cabinFront - insetFront at the roof.
    auto screenZ = [&](float y) { return sh.cabinFront - sh.insetFront * (y - y1) / (H - y1); };
    const float dx = -W * 0.22f;  // the driver sits on the left
    const float eyeY = y1 + (H - y1) * 0.55f;
    // The eye keeps 0.78 behind the glass at its own height, but no closer than 0.5 to the back of
    // the cabin. For a 4.45 sedan, 1.44 high, the glass at 55% of the way up is at 0.437, so the
    // eye lands at -0.343, well ahead of the limit of -0.835.
    const float eyeZ = std::max(screenZ(eyeY) - 0.78f, sh.cabinBack + 0.5f);
    // This hangs from the model and not from the cockpit, so it stays active while the cockpit is
    // hidden.
    auto* eye = Tagged("FirstPersonCameraPosition", "FirstPersonCameraPosition", model, {dx, eyeY, eyeZ});
    (void)eye;

    auto* cockpit = Tagged("Cockpit", "Cockpit", model);
    MeshBuilder dash;
    // While the windscreen decides eyeZ, the dashboard's depth comes to 0.55 * insetFront + 0.18
    // whatever the car's length, which is 0.455 for a sedan. Moving the eye forward eats into that
    // depth.
    const float dashZ0 = eyeZ + 0.6f, dashZ1 = sh.cabinFront;
    dash.AddBox({0, y1 - 0.13f, (dashZ0 + dashZ1) / 2}, {W - 0.24f, 0.34f, dashZ1 - dashZ0}, kDash);
    dash.AddBox({dx, y1 + 0.08f, dashZ0 + 0.08f}, {0.42f, 0.09f, 0.16f}, kTrim);  // the gauge hood
    for (float gx : {-0.09f, 0.09f})
        dash.AddCylinder({dx + gx, y1 + 0.06f, dashZ0 - 0.005f}, {0, 0, 1}, 0.055f, 0.01f, 10, kGauge);
    // The needles turn about the gauges' axis from their rest at the lower left.
    for (auto [name, gx] : {std::pair{"SpeedNeedle", -0.09f}, std::pair{"RPMNeedle", 0.09f}}) {
        // The pivot sits at the gauge's centre and the mesh is offset from it, so turning the
        // pivot about z sweeps the needle. The gauge's face ends at dashZ0 - 0.010 and the
        // needle's back is at dashZ0 - 0.0105, which keeps it just in front.
        auto* pivot = GameObject::Create(name, cockpit);
        pivot->transform().localPosition = {dx + gx, y1 + 0.06f, dashZ0 - 0.012f};
        MeshBuilder nm;
        nm.AddBox({-0.016f, -0.016f, 0}, {0.05f, 0.006f, 0.003f}, {1, 0.35f, 0.1f, 1},
                  engine::Quaternion::Euler(0, 0, 45));
        ArtObjects::MeshObject("Needle", pivot, nm.Build("gauge needle"), ArtMaterials::Glow());
    }
    // The horn's lamp on the gauge hood, lit while the horn sounds.
    MeshBuilder hl;
    hl.AddBox({0, 0, 0}, {0.03f, 0.015f, 0.01f}, {1, 0.75f, 0.1f, 1});
    auto* horn = ArtObjects::MeshObject("HornLamp", cockpit, hl.Build("horn lamp"), ArtMaterials::Glow());
    horn->transform().localPosition = {dx, y1 + 0.115f, dashZ0 - 0.002f};
    horn->SetActive(false);
    // The centre console with the lever's boot.
    const float consoleZ0 = eyeZ + 0.05f;
    // The console fills the height from 0.3 to y1 - 0.28, so the beltline has to stay above 0.58.
    // The coupe's 0.72 leaves it 0.14 high. It goes into the dashboard's mesh, so it must be added
    // before dash.Build below.
    dash.AddBox({0, (0.3f + y1 - 0.28f) / 2, (consoleZ0 + dashZ0) / 2}, {0.24f, y1 - 0.58f, dashZ0 - consoleZ0},
                kDash);
    const Vector3 leverBase{0, y1 - 0.29f, eyeZ + 0.3f};
    dash.AddBox(leverBase, {0.12f, 0.03f, 0.12f}, kTrim);
    ArtObjects::MeshObject("Dashboard", cockpit, dash.Build("cockpit dashboard"), ArtMaterials::Lit());

    auto* lever = GameObject::Create("GearLever", cockpit);
    // The lever's origin is at the boot, so rotating this object tilts the stick about its foot
    // and carries the knob along.
    lever->transform().localPosition = leverBase;
    MeshBuilder lv;
    lv.AddCylinder({0, 0.12f, 0}, {0, 1, 0}, 0.012f, 0.24f, 6, {0.5f, 0.5f, 0.52f, 1});
    lv.AddSphere({0, 0.25f, 0}, 0.035f, 4, 8, kTrim);
    ArtObjects::MeshObject("Lever", lever, lv.Build("gear lever"), ArtMaterials::Lit());
    // An empty point at the centre of the knob's sphere, used as the right hand's target. It has
    // to move with the 0.25 height of the sphere above.
    auto* knob = GameObject::Create("GearKnob", lever);
    knob->transform().localPosition = {0, 0.25f, 0};

    // The wheel turns about its own axis on a tilted column (the dashboard turns it).
    auto* column = GameObject::Create("SteeringColumn", cockpit);
    column->transform().localPosition = {dx, y1 - 0.02f, eyeZ + 0.5f};
    column->transform().localRotation = engine::Quaternion::Euler(25, 0, 0);
    // The tilt lives on the column and the turn on this child, so steering is a plain rotation
    // about the wheel's local z and never mixes with the 25 degrees.
    auto* wheel = GameObject::Create("SteeringWheel", column);
    MeshBuilder wm;
    const float R = 0.17f;
    const int segments = 12;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
        const Vector3 p0{R * std::cos(a0), R * std::sin(a0), 0}, p1{R * std::cos(a1), R * std::sin(a1), 0};
        // Each of the twelve rim pieces spans a chord of about 0.088. The extra 8% makes
        // neighbours overlap and closes the wedge-shaped gaps at the joints.
        wm.AddCylinder((p0 + p1) * 0.5f, (p1 - p0).normalized(), 0.017f, (p1 - p0).magnitude() * 1.08f, 5, kTrim);
    }
    wm.AddCylinder({0, 0, 0.01f}, {0, 0, 1}, 0.05f, 0.05f, 8, kTrim);
    // Spokes go right, left and down, leaving the upper half open towards the gauges. Each is
    // centred at half the radius and 0.9 R long, so it runs from 0.05 R to 0.95 R, inside the rim.
    for (float a : {0.0f, 180.0f, 270.0f}) {
        const float r = a * 0.0174533f;
        wm.AddBox({R * 0.5f * std::cos(r), R * 0.5f * std::sin(r), 0.005f}, {R * 0.9f, 0.03f, 0.012f}, kTrim,
                  engine::Quaternion::Euler(0, 0, a));
    }
    ArtObjects::MeshObject("Wheel", wheel, wm.Build("steering wheel"), ArtMaterials::Lit());
    // The grips are children of the wheel, so they travel round with it when it turns. They sit a
    // little towards the driver from the rim's plane.
    auto grip = [&](const std::string& name, float side) {
        auto* g = GameObject::Create(name, wheel);
        g->transform().localPosition = {side * R, 0.02f, -0.03f};
        return &g->transform();
    };
    engine::Transform* leftGrip = grip("LeftHandPosition", -1);
    engine::Transform* rightGrip = grip("RightHandPosition", 1);

    // The arms: shoulder, elbow and hand bones, each with its own piece of mesh.
    auto* driver = GameObject::Create("Driver", cockpit);
    auto* anim = driver->AddComponent<engine::Animator>();
    anim->controller = DriverController();
    struct Arm {
        engine::Transform *shoulder, *elbow, *hand;
    };
    // Builds one arm as nested bones, so turning the shoulder carries the elbow, hand and fingers.
    // `sign` is -1 for left and 1 for right; it mirrors the shoulder about the driver's centre
    // line and points the elbow outwards.
    auto arm = [&](const std::string& side, float sign) {
        auto* sh0 = GameObject::Create(side + "Shoulder", driver);
        sh0->transform().localPosition = {dx + sign * 0.2f, eyeY - 0.3f, eyeZ - 0.06f};
        // Normalising first fixes both segments at 0.3 long, whatever direction is written here.
        // The arm therefore reaches 0.6 from the shoulder at most, and the directions only give
        // the bend from which the solver starts.
        const Vector3 toElbow = Vector3{sign * 0.1f, -0.26f, 0.06f}.normalized() * 0.3f;
        const Vector3 toHand = Vector3{0, -0.05f, 0.3f}.normalized() * 0.3f;
        MeshBuilder upper, fore, hand;
        Segment(upper, toElbow, 0.045f, kSleeve);
        ArtObjects::MeshObject("UpperArm", sh0, upper.Build("upper arm"), ArtMaterials::Lit());
        auto* el = GameObject::Create(side + "Elbow", sh0);
        el->transform().localPosition = toElbow;
        Segment(fore, toHand, 0.038f, kSleeve);
        ArtObjects::MeshObject("Forearm", el, fore.Build("forearm"), ArtMaterials::Lit());
        auto* hd = GameObject::Create(side + "Hand", el);
        hd->transform().localPosition = toHand;
        hand.AddBox({0, 0, 0.02f}, {0.075f, 0.035f, 0.08f}, kSkin);
        ArtObjects::MeshObject("Palm", hd, hand.Build("palm"), ArtMaterials::Lit());
        auto* fingers = GameObject::Create(side + "Fingers", hd);
        fingers->transform().localPosition = kFingers;
        MeshBuilder f;
        f.AddBox({0, 0, 0}, {0.07f, 0.028f, 0.045f}, kSkin);
        ArtObjects::MeshObject("FingersMesh", fingers, f.Build("fingers"), ArtMaterials::Lit());
        return Arm{&sh0->transform(), &el->transform(), &hd->transform()};
    };
    Arm left = arm("Left", -1), right = arm("Right", 1);
    // The pose the animator keeps: left hand on the wheel, right hand on the lever's knob.
    engine::AnimatorIK::SolveTwoBone(*left.shoulder, *left.elbow, *left.hand, leftGrip->position());
    engine::AnimatorIK::SolveTwoBone(*right.shoulder, *right.elbow, *right.hand, knob->transform().position());
    // SetBone takes the chain from the hand up to the shoulder, the reverse of the order used by
    // SolveTwoBone above.
    anim->SetBone(engine::AvatarIKGoal::LeftHand, left.hand, left.elbow, left.shoulder);
    anim->SetBone(engine::AvatarIKGoal::RightHand, right.hand, right.elbow, right.shoulder);
    auto* d = driver->AddComponent<DriverBehaviour>();
    d->animator = anim;
    // The behaviour receives both wheel grips, although the right hand has just been posed on the
    // lever.
    d->leftHandPosition = leftGrip;
    d->rightHandPosition = rightGrip;
    cockpit->SetActive(false);
}

// The inside the garage shows through the glass: two front seats, the rear bench, the door
// cards and the top of the dashboard, in the interior paint the interior colour repaints.
void BuildInterior(GameObject* model, const CarBodyShape& s, const Shape& sh) {
    const float W = s.width, H = s.height, y1 = sh.beltline;
    const float cabinLen = sh.cabinFront - sh.cabinBack;
    const float floorY = sh.clearance + 0.12f;
    MeshBuilder seats;
    // Seat rows stand at fractions of the cabin's length, so they follow the silhouette. A sedan's
    // cabin from -1.335 to 0.712 puts the front row at about -0.27 and the bench at about -1.01.
    const float frontZ = sh.cabinBack + cabinLen * 0.52f, rearZ = sh.cabinBack + cabinLen * 0.16f;
    for (float x : {-W * 0.22f, W * 0.22f}) {
        seats.AddBox({x, floorY + 0.22f, frontZ}, {0.5f, 0.14f, 0.5f}, Color::white());
        // The backrest's height follows the glass: before its tilt, a sedan's runs from about 0.65
        // to 1.34, under a roof at 1.44. A fixed height would go through the roof of the low
        // coupe.
        seats.AddBox({x, y1 + (H - y1) * 0.25f, frontZ - 0.27f}, {0.48f, H - y1 + 0.1f, 0.12f}, Color::white(),
                     engine::Quaternion::Euler(-10, 0, 0));
    }
    seats.AddBox({0, floorY + 0.22f, rearZ}, {W - 0.5f, 0.14f, 0.45f}, Color::white());
    seats.AddBox({0, y1 + (H - y1) * 0.2f, rearZ - 0.24f}, {W - 0.5f, H - y1, 0.12f}, Color::white());
    for (float x : {-(W / 2 - 0.12f), W / 2 - 0.12f})
        seats.AddBox({x, (floorY + y1) / 2 + 0.1f, sh.cabinBack + cabinLen / 2}, {0.04f, y1 - floorY, cabinLen - 0.3f},
                     Color::white());
    seats.AddBox({0, y1 - 0.02f, sh.cabinFront - 0.25f}, {W - 0.3f, 0.05f, 0.4f}, Color::white());
    auto paint = std::make_shared<engine::Material>("Standard");
    paint->name = "Interior paint";
    paint->SetColor("_Color", {0.55f, 0.42f, 0.3f, 1});
    auto* interior = ArtObjects::MeshObject("Intrior", model, seats.Build("car interior"), paint, "Intrior");
    // The manager is given the very paint passed to the mesh above. A second material made here
    // would leave the seats out of any repaint.
    interior->AddComponent<IntriorColorManager>()->colorableMaterials = {paint};
}

// Where the customisation screens point and look: "CustomizeArrowPos" holds one point per
// category (each facing out of the car, with a "TopPoint" above it for the arrow's height),
// and "CameraPosition" the interior camera's point ("IntriorCameraPosition").
void BuildCustomizePoints(GameObject* root, const CarBodyShape& s, const Shape& sh) {
    const float L = s.length, W = s.width, H = s.height, hw = s.wheelBase / 2, y1 = sh.beltline;
    // The points hang from the root, beside the model, so moving the model up or down leaves them
    // where they are.
    auto* points = Tagged("CustomizeArrowPos", "CustomizeArrowPos", root);
    struct Point {
        const char* name;
        Vector3 at;
        float turn;
    };
    // The side points are on -x, 2 cm outside the body. The "Window" entry adds 0.08 back because
    // the glass is narrower than the body.
    const float side = -W / 2 - 0.02f;
    const Point list[] = {
        {"Rim", {side, s.rimRadius, hw}, -90},
        {"Spoiler", {0, y1 + 0.15f, -L / 2 + 0.3f}, 180},
        {"Decal", {side, (sh.clearance + y1) / 2, 0}, -90},
        {"Color", {0, y1 + 0.02f, L / 2 - 0.6f}, 0},
        {"Plate", {0, sh.clearance + 0.28f, L / 2 + 0.03f}, 0},
        {"Suspention", {side, s.rimRadius * 2 + 0.05f, -hw}, -90},
        {"Window", {side + 0.08f, (y1 + H) / 2, sh.cabinBack + (sh.cabinFront - sh.cabinBack) * 0.5f}, -90},
        {"Intrior", {0, (y1 + H) / 2, sh.cabinFront - sh.insetFront / 2}, 0},
        {"Lining", {0, H, 0}, 0},
    };
    for (const Point& p : list) {
        auto* point = GameObject::Create(p.name, points);
        point->transform().localPosition = p.at;
        point->transform().localRotation = engine::Quaternion::Euler(0, p.turn, 0);
        GameObject::Create("TopPoint", point)->transform().localPosition = {0, 0.45f, 0};
    }
    auto* camera = Tagged("CameraPosition", "CameraPosition", root, {0, (y1 + H) / 2, 0});
    // The parent already has the middle height of the glass, so the child needs only a z: 35% of
    // the way forward from the back of the cabin.
    const float eyeZ = sh.cabinBack + (sh.cabinFront - sh.cabinBack) * 0.35f;
    GameObject::Create("IntriorCameraPosition", camera)->transform().localPosition = {0, 0, eyeZ};
}

}  // namespace

CarBodyShape CarModelBuilder::ShapeFor(const std::string& company, const std::string& name,
                                     const std::string& carClass) {
    // The variation comes from the names alone: the low bits pick the silhouette, and shifts by 8,
    // 12 and 16 feed the length, rim width and order. Changing the joined text or a shift reshapes
    // existing cars.
    unsigned h = ArtObjects::Hash(company + " " + name);
    CarBodyShape s;
    using S = CarBodyShape::Silhouette;
    // Class S is always a coupe and D2 only a hatchback or sedan. Other classes take any of the
    // four through a cast, which relies on the silhouettes being numbered 0 to 3.
    if (carClass == "S")
        s.silhouette = S::coupe;
    else if (carClass == "D2")
        s.silhouette = (h & 1) ? S::hatchback : S::sedan;
    else
        s.silhouette = static_cast<S>(h % 4);
    // Sedan and hatchback set only the three outer sizes; their rim radius, wheelsY and rear scale
    // stay at the defaults of CarBodyShape.
    switch (s.silhouette) {
        case S::sedan: s.length = 4.45f, s.width = 1.78f, s.height = 1.44f; break;
        case S::hatchback: s.length = 4.0f, s.width = 1.74f, s.height = 1.48f; break;
        case S::suv:
            s.length = 4.65f, s.width = 1.9f, s.height = 1.76f, s.rimRadius = 0.38f;
            s.wheelsY = 0.16f;
            break;
        case S::coupe:
            s.length = 4.5f, s.width = 1.88f, s.height = 1.22f, s.rimRadius = 0.33f;
            s.wheelsY = 0.1f;
            s.rearWheelScale = 1.06f;
            break;
    }
    // Higher classes are a little longer and wider; each car varies a few centimetres.
    float grow = carClass == "S" ? 1.04f : carClass == "A" ? 1.03f : carClass == "B" ? 1.02f : 1.0f;
    // The hash step gives a factor from 0.97 to 1.03. A class A sedan thus ranges from 4.45 * 1.03
    // * 0.97 = 4.45 to 4.45 * 1.03 * 1.03 = 4.72. The product starts with a float, so the division
    // by 15 loses no fraction.
    s.length *= grow * (0.97f + 0.06f * ((h >> 8) % 16) / 15.0f);
    // The width takes only the root of the growth, 1.02 for class S where the length gets 1.04,
    // and the height takes none.
    s.width *= std::sqrt(grow);
    // Must follow the scaling above, so that the wheels keep their share of the final length.
    s.wheelBase = s.length * 0.6f;
    s.rimWidth = 0.22f + 0.02f * ((h >> 12) % 3);
    s.order = static_cast<int>((h >> 16) % 100);
    return s;
}

GameObject* CarModelBuilder::BuildBody(const std::string& company, const std::string& name,
                                       const std::string& carClass, GameObject* parent) {
    return BuildBody(company + " " + name + " Body", ShapeFor(company, name, carClass), parent);
}

GameObject* CarModelBuilder::BuildBody(const std::string& bodyName, const CarBodyShape& s,
                                       GameObject* parent) {
    auto* root = GameObject::Create(bodyName, parent);
    // The wheel and body sizes are copied onto the component, so they can be read from the
    // finished object without the shape it was built from.
    auto* st = root->AddComponent<CarStatic>();
    st->rimRadius = s.rimRadius;
    st->rimWidth = s.rimWidth;
    st->wheelsY = s.wheelsY;
    st->order = s.order;
    st->carWidth = s.width;
    st->carLength = s.length;
    st->rearWheelScale = s.rearWheelScale;

    const Shape sh = ShapeOf(s);
    const float L = s.length, W = s.width, H = s.height, r = s.rimRadius, hw = s.wheelBase / 2;
    // Half the length of a wheel opening: the tyre's radius plus 6 cm of room. The slabs, nose,
    // tail and sill all break at hw plus or minus this value, so they have to use the same one.
    const float arch = r + 0.06f;
    auto* model = Tagged("CarModel", "CarModel", root);

    // The painted body: lower body with wheel arches, bonnet, boot and the roof.
    MeshBuilder body;
    float y0 = sh.clearance, y1 = sh.beltline;
    // Adds a full-width block and skips any that is shorter than 1 cm or has its ends crossed.
    // Only the length is tested, so callers must keep yb below yt. Over the coupe's wheels that
    // margin is small: 2 * 0.33 + 0.04 = 0.70 against a beltline of 0.72.
    auto slab = [&](float z0, float z1, float yb, float yt) {
        if (z1 - z0 > 0.01f) body.AddBox({0, (yb + yt) / 2, (z0 + z1) / 2}, {W, yt - yb, z1 - z0}, Color::white());
    };
    slab(-hw + arch, hw - arch, y0, y1);                 // between the wheels
    slab(-hw - arch, -hw + arch, 2 * r + 0.04f, y1);     // over the rear wheels
    slab(hw - arch, hw + arch, 2 * r + 0.04f, y1);       // over the front wheels
    // Nose and tail, rounded off at the top.
    body.AddTaperedBox({0, (y0 + 0.05f + y1) / 2, (hw + arch + L / 2) / 2},
                       {W, y1 - y0 - 0.05f, L / 2 - hw - arch}, 0.04f, 0.18f, 0, Color::white());
    body.AddTaperedBox({0, (y0 + 0.05f + y1) / 2, (-hw - arch - L / 2) / 2},
                       {W, y1 - y0 - 0.05f, L / 2 - hw - arch}, 0.04f, 0, 0.12f, Color::white());
    float cabinLen = sh.cabinFront - sh.cabinBack;
    float roofZ0 = sh.cabinBack + sh.insetBack, roofZ1 = sh.cabinFront - sh.insetFront;
    // The panel's underside is at H - 0.06 and the glass ends at H - 0.05, so they overlap by 1
    // cm. The extra 0.04 of length gives 2 cm of cover at each end.
    body.AddBox({0, H - 0.03f, (roofZ0 + roofZ1) / 2}, {W - 0.3f, 0.06f, roofZ1 - roofZ0 + 0.04f},
                Color::white());
    // Pillars between the windows.
    for (float x : {-(W / 2 - 0.17f), W / 2 - 0.17f}) {
        // Each pillar is centred halfway between the foot of the glass and the roof's edge, and
        // leans by the slope of the glass. A sedan with an inset of 0.5 over a height of 0.59
        // leans back about 40 degrees; the rear pair leans forward, hence the opposite sign.
        body.AddBox({x, (y1 + H) / 2, roofZ1 + sh.insetFront / 2}, {0.06f, H - y1, 0.08f}, Color::white(),
                    engine::Quaternion::Euler(-std::atan2(sh.insetFront, H - y1) * 57.2958f, 0, 0));
        body.AddBox({x, (y1 + H) / 2, roofZ0 - sh.insetBack / 2}, {0.06f, H - y1, 0.1f}, Color::white(),
                    engine::Quaternion::Euler(std::atan2(sh.insetBack, H - y1) * 57.2958f, 0, 0));
    }
    auto paint = ArtMaterials::NewBodyPaint({0.8f, 0.1f, 0.1f, 1});
    ArtObjects::MeshObject("Body", model, body.Build("car body"), paint, "CarBody");

    // The glass: the cabin between the beltline and the roof.
    MeshBuilder glass;
    glass.AddTaperedBox({0, (y1 + H - 0.05f) / 2, sh.cabinBack + cabinLen / 2},
                        {W - 0.14f, H - 0.05f - y1, cabinLen}, 0.13f, sh.insetFront, sh.insetBack,
                        Color::white());
    ArtObjects::MeshObject("Windows", model, glass.Build("car glass"),
                           ArtMaterials::NewWindowPaint(0.43137255f), "Window");

    // Dark trim: bumpers, grille, sills, the plates' backgrounds.
    MeshBuilder trim;
    trim.AddBox({0, y0 + 0.1f, L / 2 - 0.04f}, {W + 0.04f, 0.2f, 0.12f}, kTrim);
    trim.AddBox({0, y0 + 0.1f, -L / 2 + 0.04f}, {W + 0.04f, 0.2f, 0.12f}, kTrim);
    trim.AddBox({0, (y0 + y1) / 2 + 0.05f, L / 2 + 0.005f}, {W * 0.45f, 0.14f, 0.02f}, kTrim);
    trim.AddBox({0, y0 - 0.02f, 0}, {W - 0.1f, 0.06f, 2 * (hw - arch)}, kTrim);
    for (float z : {L / 2 + 0.02f, -L / 2 - 0.02f}) {
        trim.AddBox({0, y0 + 0.28f, z}, {0.52f, 0.12f, 0.01f}, kPlate);
        // The blue strip is pushed 3 mm outwards at either end of the car. Without the sign test
        // the rear strip would sink into its plate, and with no offset the two faces would
        // coincide and flicker.
        trim.AddBox({-0.23f, y0 + 0.28f, z + (z > 0 ? 0.003f : -0.003f)}, {0.05f, 0.11f, 0.01f},
                    kPlateBlue);
    }
    // Mirrors.
    for (float x : {-(W / 2 + 0.06f), W / 2 + 0.06f})
        trim.AddBox({x, y1 + 0.08f, roofZ1 + sh.insetFront * 0.8f}, {0.12f, 0.08f, 0.16f}, kTrim);
    ArtObjects::MeshObject("Trim", model, trim.Build("car trim"), ArtMaterials::Lit());

    // Race lights: head and tail lamps that glow.
    MeshBuilder lamps;
    for (float x : {-(W / 2 - 0.25f), W / 2 - 0.25f}) {
        lamps.AddBox({x, y1 - 0.12f, L / 2 - 0.02f}, {0.34f, 0.1f, 0.06f}, kHead);
        lamps.AddBox({x, y1 - 0.1f, -L / 2 + 0.02f}, {0.36f, 0.1f, 0.06f}, kTail);
    }
    ArtObjects::MeshObject("RaceLights", model, lamps.Build("car lamps"), ArtMaterials::Glow(),
                           "RaceCheragh");
    // The showroom's light under the car.
    auto* garageLight = Tagged("GarageLights", "GarageCheragh", model, {0, 2.5f, 0});
    auto* gl = garageLight->AddComponent<engine::Light>();
    gl->type = engine::LightType::Point;
    gl->color = {1, 0.95f, 0.88f, 1};
    gl->intensity = 0.6f;
    gl->range = 6;

    Tagged("SpoilerPosition", "SpoilerPosition", model, {0, y1, -L / 2 + 0.32f});
    for (bool front : {true, false}) {
        // The text is shifted 0.03 in x to centre it on the part of the plate beside the blue
        // strip, and stands 2 mm in front of that strip's face.
        auto* plate = Tagged(front ? "PlateFront" : "PlateBack", "Plate", model,
                             {0.03f, y0 + 0.28f, front ? L / 2 + 0.03f : -L / 2 - 0.03f});
        // Text reads correctly when seen along +z, as from behind the car, so only the front plate
        // has to be turned round.
        if (front) plate->transform().localRotation = engine::Quaternion::Euler(0, 180, 0);
        auto* tm = plate->AddComponent<engine::TextMesh>();
        tm->color = {0.05f, 0.05f, 0.05f, 1};
        tm->fontSize = 32;
        tm->characterSize = 0.026f;
        tm->setText("Korvand");
    }

    BuildCockpit(model, s, sh);
    BuildInterior(model, s, sh);
    BuildCustomizePoints(root, s, sh);

    // Wheel anchors, at the wheel centres once the group stands at wheelsY.
    auto* wheels = Tagged("Wheels", "Wheels", root, {0, s.wheelsY, 0});
    // The outer face of a wheel ends 1 cm outside the body: wx + rimWidth / 2 = W / 2 + 0.01. The
    // height subtracts the group's own offset; an SUV gets 0.38 - 0.16 = 0.22, which brings the
    // front centres to 0.38, one radius above the ground.
    float wx = W / 2 - s.rimWidth / 2 + 0.01f, wy = r - s.wheelsY;
    Tagged("LF", "LF", wheels, {-wx, wy, hw});
    Tagged("RF", "RF", wheels, {wx, wy, hw});
    // Only the part of the height above the group is scaled. The coupe's 0.23 becomes 0.2438,
    // which puts the rear anchors at about 0.344 and the front ones at 0.33.
    Tagged("LR", "LR", wheels, {-wx, wy * s.rearWheelScale, -hw});
    Tagged("RR", "RR", wheels, {wx, wy * s.rearWheelScale, -hw});
    return root;
}

GameObject* CarModelBuilder::BuildRim(const std::string& rimName, const CarBodyShape& s,
                                      GameObject* parent) {
    // The test looks at the last five characters, so a bare "Tire1" counts as stock too, while
    // "Tire11" does not. The size check comes first because size() - 5 would wrap round on a
    // shorter name.
    bool stock = rimName.size() >= 5 && rimName.compare(rimName.size() - 5, 5, "Tire1") == 0;
    float R = stock ? s.rimRadius : 1, Wd = stock ? s.rimWidth : 1;
    int style = 1;
    // The number is read after the first four characters, so "Tire3" gives 3. Text without digits
    // there reads as 0 and becomes 2, and a name of four characters or fewer keeps style 1.
    if (!stock && rimName.size() > 4) style = std::max(2, std::atoi(rimName.c_str() + 4));
    auto* root = GameObject::Create(rimName, parent);
    MeshBuilder tyre;
    tyre.AddCylinder({0, 0, 0}, {1, 0, 0}, R, Wd, 14, kTyre);
    ArtObjects::MeshObject("Tyre", root, tyre.Build("tyre"), ArtMaterials::Lit());
    // The rim's face on the outer (-x) side, with spokes by style.
    MeshBuilder face;
    // The face is centred just past the tyre's side at -0.5 Wd. With its thickness of 0.08 Wd it
    // stands out by 0.05 Wd, so the tyre's flat end does not cover it.
    float fx = -Wd * 0.51f;
    face.AddCylinder({fx, 0, 0}, {1, 0, 0}, R * 0.64f, Wd * 0.08f, 16, {0.75f, 0.75f, 0.78f, 1});
    int spokes = stock ? 5 : (style == 2 ? 3 : style == 3 ? 6 : style == 4 ? 8 : style == 5 ? 10
                                                                 : style == 6 ? 12 : 4);
    // Each bar is centred on the hub and reaches 0.55 R both ways, within the 0.64 R disc. With an
    // even count opposite bars coincide, so 6 bars show 6 arms; with an odd count they do not, so
    // 5 bars show 10.
    for (int i = 0; i < spokes; ++i) {
        float a = 360.0f * i / spokes;
        auto q = engine::Quaternion::Euler(a, 0, 0);
        face.AddBox({fx - Wd * 0.05f, 0, 0} , {Wd * 0.04f, R * (style == 7 ? 0.3f : 0.12f), R * 1.1f},
                    {0.6f, 0.6f, 0.63f, 1}, q);
    }
    // The hub cap reaches 0.09 Wd beyond the face's centre and the spokes only 0.07 Wd, so the cap
    // covers their crossing.
    face.AddCylinder({fx - Wd * 0.06f, 0, 0}, {1, 0, 0}, R * 0.16f, Wd * 0.06f, 8, {0.3f, 0.3f, 0.32f, 1});
    auto rimPaint = std::make_shared<engine::Material>("Standard");
    rimPaint->name = "Rim paint";
    ArtObjects::MeshObject("RimFace", root, face.Build("rim face"), rimPaint, "Rim");
    return root;
}

GameObject* CarModelBuilder::BuildSpoiler(const std::string& spoilerName, const CarBodyShape& s,
                                          GameObject* parent) {
    int n = 1;
    // The last "Spoiler" is the one that counts, so the word may also occur in the car's name. The
    // 7 skips its letters: a name ending in "Spoiler3" gives 3. A missing or zero number falls
    // back to 1, the lip.
    auto pos = spoilerName.rfind("Spoiler");
    if (pos != std::string::npos) n = std::max(1, std::atoi(spoilerName.c_str() + pos + 7));
    auto* root = GameObject::Create(spoilerName, parent);
    root->tag = "Spoiler";
    MeshBuilder b;
    // From 2 upwards the blade widens with the number, and nothing caps it: number 3 is 0.89 of
    // the car's width and number 7 is 1.01.
    float W = s.width * (n == 1 ? 0.86f : 0.8f + 0.03f * n);
    if (n == 1) {
        b.AddTaperedBox({0, 0.03f, 0}, {W, 0.06f, 0.22f}, 0.02f, 0.0f, 0.12f, Color::white());
    } else {
        // Higher numbers stand taller, run deeper and tilt more. Number 3 gets posts 0.27 high, a
        // chord of 0.28 and a tilt of 7 degrees. The posts start at y = 0, so the spoiler's origin
        // belongs on the surface that carries it.
        float h = 0.12f + 0.05f * n, chord = 0.22f + 0.02f * n;
        for (float x : {-W * 0.35f, W * 0.35f}) b.AddBox({x, h / 2, 0}, {0.05f, h, 0.08f}, Color::white());
        b.AddBox({0, h + 0.02f, -0.02f}, {W, 0.035f, chord}, Color::white(),
                 engine::Quaternion::Euler(-4.0f - n, 0, 0));
        for (float x : {-W / 2, W / 2}) b.AddBox({x, h, -0.02f}, {0.02f, 0.12f, chord + 0.04f}, Color::white());
    }
    auto paint = std::make_shared<engine::Material>("Standard");
    paint->name = "Spoiler paint";
    ArtObjects::MeshObject("SpoilerMesh", root, b.Build("spoiler"), paint, "Spoiler");
    return root;
}

std::shared_ptr<engine::Texture2D> CarModelBuilder::BuildDecal(const std::string& decalName) {
    // A null result means no decal, so callers have to check for it.
    if (decalName == "none" || decalName.empty()) return nullptr;
    // The offset is held to the string's length, so a name shorter than five characters is read at
    // its terminator, gives 0 and becomes pattern 1. Numbers above 6 all share the last pattern.
    int n = std::max(1, std::atoi(decalName.c_str() + std::min<std::size_t>(5, decalName.size())));
    const int S = 256;
    auto t = std::make_shared<engine::Texture2D>(S, S);
    t->name = decalName;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Samples are taken at pixel centres, so u and v stay strictly between 0 and 1 and the
            // patterns centred on 0.5 come out symmetric.
            float u = (x + 0.5f) / S, v = (y + 0.5f) / S;
            bool ink = false;
            switch (n) {
                case 1: ink = (u > 0.36f && u < 0.44f) || (u > 0.56f && u < 0.64f); break;  // twin stripes
                // A band 0.12 thick whose middle rises from v = 0.375 at the left edge to 0.625 at
                // the right.
                case 2: ink = std::fabs(v - 0.5f - 0.25f * (u - 0.5f)) < 0.06f; break;     // side flash
                // The integer divisions group the pixels into 16 by 16 squares, and those whose
                // column and row add up to an even number are inked.
                case 3: ink = v > 0.4f && v < 0.6f && ((x / 16 + y / 16) % 2 == 0); break;  // chequer band
                case 4: {                                                                   // a roundel
                    float d = std::hypot(u - 0.5f, v - 0.5f);
                    ink = d > 0.28f && d < 0.36f;
                    break;
                }
                case 5: ink = std::fabs(v - 0.5f - 0.18f * std::sin(u * 12.0f)) < 0.05f; break;  // wave
                case 6: ink = v < 0.35f && std::fmod(u * 8 + v * 3, 1.0f) < 0.45f; break;        // flames
                // The remainder runs from 0 to 2 and ink falls within 0.12 of its middle. That
                // gives slanted lines which repeat every third of the picture along u.
                default: ink = std::fabs(std::fmod(u * 6 + v * 2, 2.0f) - 1) < 0.12f; break;     // zig-zag
            }
            // The colour is white even where alpha is 0, so smoothing across an edge blends only
            // the alpha and brings in no dark fringe.
            t->SetPixel(x, y, {1, 1, 1, ink ? 1.0f : 0.0f});
        }
    // Called once, after the last pixel is written, so the whole picture is taken up in one go.
    t->Apply();
    return t;
}
