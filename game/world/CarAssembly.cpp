/*
 * Turns a car record into a model and keeps that model's parts and paint in step with the record.
 * A build makes a hidden template on the record, clones it into the scene and destroys the
 * template again; a race build also adds physics and moves the drive components to the template's
 * root before cloning. Parts are found by tag through a walk of the object tree, so anchors,
 * wheels and painted meshes depend on their tags. The colour choices for body, windows, rims and
 * spoiler repaint the model held in SharedMenuData and store the choice in the database and the
 * record.
 */
#include "game/world/CarAssembly.h"

#include <sstream>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/CarDriveTrainView.h"
#include "game/world/CarDynamic.h"
#include "game/core/CarStatic.h"
#include "game/world/OpponentLightController.h"
#include "game/world/RaceHooks.h"
#include "game/world/IntriorColorManager.h"
#include "game/world/TouchUserController.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Depth first, a parent before its children. FirstTagged and LastTagged take their meaning of
// first and last from this order.
void Walk(Transform* t, std::vector<Transform*>& out) {
    for (Transform* c : t->children()) {
        out.push_back(c);
        Walk(c, out);
    }
}

// The root itself is left out, so a tag on the root is not found by the searches built on this. A
// null root gives an empty list.
std::vector<Transform*> Descendants(GameObject* root) {
    std::vector<Transform*> out;
    if (root) Walk(&root->transform(), out);
    return out;
}

Transform* FirstTagged(GameObject* root, const std::string& tag) {
    for (Transform* t : Descendants(root))
        if (t->gameObject()->CompareTag(tag)) return t;
    return nullptr;
}

Transform* LastTagged(GameObject* root, const std::string& tag) {
    Transform* last = nullptr;
    for (Transform* t : Descendants(root))
        if (t->gameObject()->CompareTag(tag)) last = t;
    return last;
}

// Splits at white space: "Roadster Tire5" gives "Tire5". A text without words gives an empty
// string.
std::string LastWord(const std::string& s) {
    std::istringstream in(s);
    std::string w, last;
    while (in >> w) last = w;
    return last;
}

GameObject* Tagged(const std::string& name, const std::string& tag, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    return go;
}

// Fits a rim on the visual wheel named after the anchor's tag.
void FitRim(const Car& car, GameObject* visualWheel, Transform& anchor, const std::string& rimName,
            float turn, float scale) {
    if (!visualWheel) return;
    // The anchor is known by its tag and the visual wheel by its name, so both sides have to use
    // the same LF, RF, LR and RR.
    Transform* wheel = visualWheel->transform().Find(anchor.gameObject()->tag);
    if (!wheel) return;
    // Removed at once, since the new holder created below takes the same name and a later
    // Find("model") must not meet the old one.
    if (Transform* old = wheel->Find("model")) engine::Object::DestroyImmediate(old->gameObject());
    // The visual wheel is not a child of the anchor, so the anchor's world pose is copied over. A
    // later move of the anchor does not carry the wheel along.
    wheel->setPosition(anchor.position());
    wheel->setRotation(anchor.rotation());
    GameObject* model = GameObject::Create("model", wheel->gameObject());
    // A stock rim is looked up by its full name and other rims by their last word: "Roadster
    // Tire1" stays whole, while "Roadster Tire5" becomes "Tire5". The space left in the full name
    // is what later exempts the stock rim from resizing.
    std::string name = LastWord(rimName) != "Tire1" ? LastWord(rimName) : rimName;
    GameObject* asset =
        CarAssembly::port().findRimAsset ? CarAssembly::port().findRimAsset(name) : nullptr;
    if (!asset) {
        engine::Debug::LogWarning("car content: no rim asset \"" + name + "\"");
        return;
    }
    GameObject* rim = engine::Instantiate(asset, &model->transform());
    rim->transform().localPosition = Vector3::zero();
    rim->transform().localRotation = Quaternion::Euler(0, turn, 0);
    rim->transform().localScale = {scale, scale, scale};
    if (name.find(' ') == std::string::npos) {  // a shared rim takes the car's rim size
        // The record knows the size once the body's data was read; else the model's own data.
        float radius = car.rimRadius, width = car.rimWidth;
        // If either measure is missing, both are taken from the body's data, so radius and width
        // come from the same source.
        if (radius <= 0 || width <= 0) {
            Transform* root = visualWheel->transform().root();
            if (auto* body = root ? root->gameObject()->GetComponentInChildren<CarStatic>(true) : nullptr) {
                radius = body->rimRadius;
                width = body->rimWidth;
            }
        }
        // Width goes on x and radius on y and z. With width 0.2, radius 0.3 and a rear scale of
        // 1.1 the rim gets (0.22, 0.33, 0.33).
        rim->transform().localScale = {width * scale, radius * scale, radius * scale};
    }
}

// The old spoiler goes before the new asset is looked up, so an unknown name leaves the anchor
// bare instead of keeping the previous part. An empty name that finds no asset does the same
// without a warning.
void MountSpoiler(Transform& anchor, const std::string& spoilerName) {
    if (Transform* old = FirstTagged(anchor.gameObject(), "Spoiler"))
        engine::Object::DestroyImmediate(old->gameObject());
    GameObject* asset = CarAssembly::port().findSpoilerAsset
                            ? CarAssembly::port().findSpoilerAsset(spoilerName)
                            : nullptr;
    if (!asset) {
        if (!spoilerName.empty())
            engine::Debug::LogWarning("car content: no spoiler asset \"" + spoilerName + "\"");
        return;
    }
    GameObject* s = engine::Instantiate(asset, &anchor);
    s->transform().setPosition(anchor.position());
    s->transform().localRotation = Quaternion::identity();
}

void FitWheels(Car& car, GameObject* body, GameObject* visualWheel, const std::string& tireName) {
    for (Transform* t : Descendants(body)) {
        const std::string& tag = t->gameObject()->tag;
        // Rims on the right are turned by 180 degrees so that the same asset faces outwards on
        // both sides. The rear pair also takes the car's rearWheelScale, which has to be set
        // before this runs.
        if (tag == "LF") FitRim(car, visualWheel, *t, tireName, 0, 1);
        else if (tag == "RF") FitRim(car, visualWheel, *t, tireName, 180, 1);
        else if (tag == "LR") FitRim(car, visualWheel, *t, tireName, 0, car.rearWheelScale);
        else if (tag == "RR") FitRim(car, visualWheel, *t, tireName, 180, car.rearWheelScale);
    }
}

}  // namespace

// Gives the body the same tags that the build and paint methods search for in a body asset, so
// they need no separate path for it. The caller owns placement; the body is created under the
// given parent.
GameObject* CarAssembly::BuildPlainBody(const Car& car, GameObject* parent) {
    GameObject* body = GameObject::Create(car.GetCarName() + " Body", parent);
    int carLayer = engine::LayerMask::NameToLayer("car");
    body->layer = carLayer;
    auto* cs = body->AddComponent<CarStatic>();
    cs->carWidth = 1.9f;
    cs->carLength = 4.5f;
    // A record whose rim size is not known yet falls back to 0.34, which keeps FitRim from scaling
    // a shared rim's radius to zero.
    cs->rimRadius = car.rimRadius > 0 ? car.rimRadius : 0.34f;
    cs->wheelsY = car.wheelsY;
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->size = {cs->carWidth, 1.2f, cs->carLength};
    box->center = {0, 0.1f, 0};
    // The plain body's look: a shell and its glass, each with its own paint to take colours.
    static const std::shared_ptr<engine::Mesh> shell = [] {
        engine::MeshBuilder b;
        b.AddTaperedBox({0, 0.1f, 0}, {1.9f, 0.8f, 4.5f}, 0.1f, 0.4f, 0.3f, engine::Color::white());
        return b.Build("car shell");
    }();
    static const std::shared_ptr<engine::Mesh> glass = [] {
        engine::MeshBuilder b;
        b.AddTaperedBox({0, 0.72f, -0.25f}, {1.6f, 0.45f, 2.2f}, 0.15f, 0.5f, 0.3f, engine::Color::white());
        return b.Build("car glass");
    }();
    for (auto [name, tag, mesh, shader] :
         {std::tuple{"Body", "CarBody", shell, kOpaquePaint}, std::tuple{"Window", "Window", glass, kTransparentPaint}}) {
        GameObject* part = Tagged(name, tag, body);
        part->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        part->AddComponent<engine::MeshRenderer>()->sharedMaterials = {std::make_shared<engine::Material>(shader)};
    }
    GameObject* model = Tagged("CarModel", "CarModel", body);
    // The wheels hang below CarModel, so lowering the model for the suspension height moves the
    // wheel anchors with it.
    GameObject* wheels = Tagged("Wheels", "Wheels", model);
    auto* drive = body->AddComponent<CarDriveTrain>();
    for (auto [tag, x, z] : {std::tuple{"LF", -0.8f, 1.35f}, std::tuple{"RF", 0.8f, 1.35f},
                             std::tuple{"LR", -0.8f, -1.35f}, std::tuple{"RR", 0.8f, -1.35f}}) {
        GameObject* w = Tagged(tag, tag, wheels);
        w->transform().localPosition = {x, -0.35f, z};
        auto* wc = w->AddComponent<engine::WheelCollider>();
        // The last value marks a front wheel: the second letter is F for LF and RF, and R for LR
        // and RR.
        drive->wheels.push_back({wc, &GameObject::Create("temp_model", w)->transform(), tag[1] == 'F'});
    }
    Tagged("SpoilerPosition", "SpoilerPosition", body)->transform().localPosition = {0, 0.6f, -2.1f};
    Tagged("Plate", "Plate", body)->transform().localPosition = {0, -0.1f, -2.26f};
    GameObject* lights = Tagged("RaceCheragh", "RaceCheragh", body);
    auto* lc = lights->AddComponent<OpponentLightController>();
    lc->brakeLight = GameObject::Create("BrakeLight", lights);
    lc->frontLights = GameObject::Create("FrontLights", lights);
    lc->rearLights = GameObject::Create("RearLights", lights);
    Tagged("GarageCheragh", "GarageCheragh", body);
    auto* dyn = body->AddComponent<CarDynamic>();
    dyn->modelTransform = &model->transform();
    return body;
}

// Builds the template from the record's current tireName, spoilerName, carHeight and wheelsY and
// leaves it in car.carPrefab. Callers clone it and then call DisablePrefab; calling this twice
// without that would replace the pointer and leave the first template in the scene.
void CarAssembly::MakeCarPrefab(Car& car, Car::CarQuality) {
    GameObject* root = GameObject::Create(car.GetCarName());
    root->SetActive(false);  // the template stays out of the scene's life
    root->transform().localPosition = {0, -1000, 0};
    GameObject* asset =
        port().findBodyAsset ? port().findBodyAsset(car.GetCarName() + " Body") : nullptr;
    // An unset hook and an unknown name both end in the plain body, so a car without art can still
    // be built.
    GameObject* body = asset ? engine::Instantiate(asset, &root->transform()) : BuildPlainBody(car, root);
    car.carStatic = body->GetComponentInChildren<CarStatic>(true);
    // Has to precede FitWheels, which sizes the rear rims with this value.
    if (car.carStatic) car.rearWheelScale = car.carStatic->rearWheelScale;
    GameObject* visual = Tagged("VisualWheel", "visualWheel", nullptr);
    // These get names but no wheel tags. FitWheels searches by tag and therefore does not take
    // them for anchors when it later runs over a finished car.
    for (const char* n : {"LF", "LR", "RF", "RR"}) GameObject::Create(n, visual);
    body->transform().SetParent(&root->transform(), false);
    body->transform().localPosition = Vector3::zero();
    Transform* wheels = nullptr;
    for (Transform* t : Descendants(body)) {
        const std::string& tag = t->gameObject()->tag;
        if (tag == "SpoilerPosition") {
            MountSpoiler(*t, car.spoilerName);
        } else if (tag == "CarModel") {
            // A larger carHeight lowers the model: 0.05 puts it at y = -0.05. x and z keep the
            // asset's own values.
            t->localPosition = {t->localPosition.x, -car.carHeight, t->localPosition.z};
            visual->transform().SetParent(t, false);
            visual->transform().localPosition = Vector3::zero();
            visual->transform().localRotation = Quaternion::identity();
        } else if (tag == "Wheels") {
            wheels = t;
        }
    }
    // A body without a CarModel part still needs the visual wheels inside the template, or they
    // would be left out of the clone.
    if (!visual->transform().parent()) visual->transform().SetParent(&body->transform(), false);
    // Comes after the visual wheels have a parent, because FitRim climbs to the root of their tree
    // to find the body's CarStatic when the record has no rim size.
    FitWheels(car, body, visual, car.tireName);
    if (wheels) wheels->localPosition = {0, car.wheelsY, 0};
    car.carPrefab = root;
}

// Call it after cloning, since the clone is made from the object destroyed here. A record without
// a template is left as it is, so a repeated call does nothing.
void CarAssembly::DisablePrefab(Car& car) {
    if (car.carPrefab) engine::Object::DestroyImmediate(car.carPrefab.get());
    car.carPrefab = nullptr;
}

GameObject* CarAssembly::InstanciateGarageCar(Car& car, const Vector3& position,
                                              const Quaternion& rotation, Car::CarQuality quality) {
    MakeCarPrefab(car, quality);
    GameObject* copy = engine::Instantiate(car.carPrefab.get(), position, rotation);
    // ChangeCarHeight finds the shown car under CarsParent by this exact name, so the two must
    // stay the same.
    copy->name = car.GetCarName();
    if (quality == Car::CarQuality::high)
        if (Transform* t = FirstTagged(copy, "RaceCheragh")) t->gameObject()->SetActive(false);
    DisablePrefab(car);
    RefreshColor(car, copy, false);
    // Garage builds do not drive.
    for (auto* d : copy->GetComponentsInChildren<CarDriveTrain>(true)) d->setEnabled(false);
    // Activated last, when the colours are set and the drive components are already disabled, so
    // the car does not start driving on entering the scene.
    copy->SetActive(true);
    return copy;
}

void CarAssembly::BuildCar(Car& car, Transform* carCenter, GameObject* carsParent,
                           Car::CarQuality quality) {
    // Without a centre the car is built at the origin, unrotated.
    Vector3 p = carCenter ? carCenter->position() : Vector3::zero();
    Quaternion r = carCenter ? carCenter->rotation() : Quaternion::identity();
    GameObject* copy = InstanciateGarageCar(car, p, r, quality);
    if (carsParent) copy->transform().SetParent(&carsParent->transform(), true);
    // From here on this copy is the one that the colour choices repaint through SharedMenuData.
    SharedMenuData::SetSelectedCar(copy);
    copy->SetActive(true);
    SetPlate(car, copy, false);
}

// Works on the template, so it must run between MakeCarPrefab and the cloning; with no template it
// returns without doing anything.
void CarAssembly::AddNeededComponents(Car& car) {
    GameObject* root = car.carPrefab.get();
    if (!root) return;
    root->AddComponent<engine::Rigidbody>();
    if (RaceHooks::port().addRaceComponents) RaceHooks::port().addRaceComponents(root);
    if (auto* bodyDrive = root->GetComponentInChildren<CarDriveTrain>(true)) {
        // The body's component is copied to the root before it is destroyed, so its settings and
        // wheel list carry over. Afterwards the root holds the one that drives, next to the
        // Rigidbody.
        auto* copy = engine::CopyComponent(bodyDrive, root);
        // A test car gets no touch controls. This sits inside the drive branch, so a body without
        // a CarDriveTrain gets none either.
        if (!car.isTestCar) root->AddComponent<TouchUserController>();
        engine::Object::DestroyImmediate(bodyDrive);
        copy->setEnabled(true);
    }
    root->AddComponent<CarDriveTrainView>();
    if (auto* bodyDyn = root->GetComponentInChildren<CarDynamic>(true)) {
        auto* copy = engine::CopyComponent(bodyDyn, root);
        engine::Object::DestroyImmediate(bodyDyn);
        copy->setEnabled(true);
    }
    auto* rb = root->GetComponent<engine::Rigidbody>();
    rb->mass = 2000;
    // Physics may push the car along x and z but may not change its height or turn it. With
    // gravity off as well, those are left to the scripts.
    rb->constraints = engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;
    rb->collisionDetectionMode = engine::CollisionDetectionMode::Discrete;
    rb->useGravity = false;
}

GameObject* CarAssembly::InstanciateRaceCar(Car& car, Transform* playerPos, const Vector3& position,
                                            const Quaternion& rotation) {
    // The order is fixed: the components are added to the template, the clone takes them over, and
    // the template is destroyed.
    MakeCarPrefab(car, Car::CarQuality::low);
    AddNeededComponents(car);
    GameObject* copy = engine::Instantiate(car.carPrefab.get(), position, rotation);
    DisablePrefab(car);
    if (Transform* t = FirstTagged(copy, "GarageCheragh")) engine::Object::DestroyImmediate(t->gameObject());
    copy->layer = engine::LayerMask::NameToLayer("car");
    // An asset's art (below the body) stands on the ground at its origin: down onto the road.
    for (Transform* t : Descendants(copy))
        if (t->gameObject()->name == car.GetCarName() + " Body" && t->parent() != &copy->transform())
            t->localPosition.y -= kRaceBodyDrop;
    copy->SetActive(true);
    // Reparented once the car stands at its start position, so that playerPos travels with the car
    // from then on. It may be null.
    if (playerPos) playerPos->SetParent(&copy->transform(), true);
    RefreshColor(car, copy, true);
    return copy;
}

void CarAssembly::SetPlate(const Car& car, GameObject* carObject, bool) {
    // The plate meshes carry the plate text as their objects' names until 3D text is drawn.
    for (Transform* t : Descendants(carObject))
        if (t->gameObject()->CompareTag("Plate")) {
            // The name changes with the plate text, so plates have to be searched by tag, as here,
            // and not by name.
            t->gameObject()->name = "Plate " + car.carPlate;
            if (auto* text = t->gameObject()->GetComponent<engine::TextMesh>()) text->setText(car.carPlate);
        }
}

// Refits the wheels of an existing model with the given rim name, which may differ from
// car.tireName while browsing. A model without a visualWheel part is left alone.
void CarAssembly::RefreshRims(Car& car, GameObject* carObject, const std::string& tireName) {
    Transform* visual = FirstTagged(carObject, "visualWheel");
    if (!visual) return;
    FitWheels(car, carObject, visual->gameObject(), tireName);
}

// Uses the last anchor in tree order. The name is passed in separately, so a spoiler can be shown
// without being written to the record.
void CarAssembly::RefreshSpoiler(Car&, GameObject* carObject, const std::string& spoilerName) {
    if (Transform* at = LastTagged(carObject, "SpoilerPosition")) MountSpoiler(*at, spoilerName);
}

// Without submit this is a preview that moves only the shown model. With submit the record and the
// database take the value too, even when no model was found.
void CarAssembly::ChangeCarHeight(Car& car, float value, bool submit) {
    GameObject* parent = GameObject::Find("CarsParent");
    if (parent)
        if (Transform* shown = parent->transform().Find(car.GetCarName()))
            if (Transform* model = FirstTagged(shown->gameObject(), "CarModel"))
                model->localPosition = {model->localPosition.x, -value, model->localPosition.z};
    if (submit) {
        car.carHeight = value;
        ExecDbQuery::ChangeCarHeight(value, car.id);
    }
}

void CarAssembly::Connect() {
    Car::port().buildCarHook = [](Car& car, Transform* carCenter, GameObject* carsParent,
                                  Car::CarQuality quality) {
        BuildCar(car, carCenter, carsParent, quality);
    };
}

// Reads cells 1 to 3 of the row. A decrypted "51" becomes 51 / 255 = 0.2. A missing or short row
// gives white silently; text that is not a number throws in std::stof and gives white with a
// warning.
engine::Color CarAssembly::ColorOf(int colorId) {
    try {
        DbRows rows = ExecDbQuery::SetCarColor(colorId);
        if (rows.empty() || rows[0].size() < 4) return engine::Color::white();
        // The colour cells are stored scrambled.
        auto cell = [&](size_t i) { return std::stof(Security::Decrypt(rows[0][i].ToString())) / 255.0f; };
        return {cell(1), cell(2), cell(3), 1};
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("car paint: colour ") + std::to_string(colorId) + ": " + e.what());
        return engine::Color::white();
    }
}

// Returns the shared material, so a change made through it shows on every renderer using that
// material. Null if the tag or its renderer is missing, which callers must check.
std::shared_ptr<engine::Material> CarAssembly::GetMaterial(GameObject* root, const std::string& tag) {
    Transform* t = FirstTagged(root, tag);
    if (!t) return nullptr;
    auto* r = t->gameObject()->GetComponent<engine::Renderer>();
    return r ? r->sharedMaterial() : nullptr;
}

void CarAssembly::SetColor(engine::Material& material, const std::string& shader, int colorId, float alpha) {
    material.setShader(engine::Shader::Find(shader));
    engine::Color c = ColorOf(colorId);
    // ColorOf returns full opacity for a row it can read, so the caller's alpha has to be put in
    // afterwards.
    c.a = alpha;
    material.SetColor("_Color", c);
    material.SetFloat("_MatCapLookupIntensity", 1);
    // Tests the ending of the shader name, 11 letters long. The length check comes first because
    // the unsigned subtraction would wrap for shorter names. "CarPaint/Transparent" has 20 letters
    // and is compared from position 9.
    bool transparent = shader.size() >= 11 && shader.compare(shader.size() - 11, 11, "Transparent") == 0;
    material.SetFloat("_ReflectionStrength", transparent ? (StaticValues::isGameRunning ? 0.1f : 0.3f) : 0.2f);
}

// With "none" or an unknown decal the map is set to null and its colour to clear, so that a decal
// shown before does not stay on the paint.
void CarAssembly::SetDecal(engine::Material& material, const std::string& decalName, int colorId) {
    std::shared_ptr<engine::Texture> texture;
    if (decalName != "none" && port().findDecalTexture)
        texture = port().findDecalTexture(decalName);
    material.SetTexture("_DiffuseMap", texture);
    if (texture)
        SetDecalColor(material, colorId);
    else
        material.SetColor("_DiffuseColor", engine::Color::clear());
}

void CarAssembly::SetDecalColor(engine::Material& material, int colorId) {
    // The id -1 stands for no known decal colour and gives a near white, about 249, 249, 247 out
    // of 255.
    engine::Color c = colorId == -1 ? engine::Color{0.9764706f, 0.9764706f, 0.96862745f, 1} : ColorOf(colorId);
    c.a = 1;
    material.SetColor("_DiffuseColor", c);
}

void CarAssembly::SetMaterial(engine::Renderer& renderer, const Car& car, int colorId, float alpha,
                              const std::string& decalName, const std::string& shader) {
    auto m = renderer.sharedMaterial();
    if (!m) return;
    SetColor(*m, shader, colorId, alpha);
    // Stays -1 if there is no decal or the query throws, so a failed lookup costs the decal its
    // colour but the body is still painted.
    int decalColor = -1;
    if (decalName != "none") {
        try {
            decalColor = ExecDbQuery::GetDecalColorId(car.id, decalName);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("car paint: decal colour: ") + e.what());
        }
    }
    SetDecal(*m, decalName, decalColor);
}

void CarAssembly::RefreshColor(Car& car, GameObject* carObject, bool isRaceCar) {
    // The part hooks may be unset, and calling an empty std::function throws, hence the tests.
    if (port().refreshRimColor) port().refreshRimColor(car, carObject);
    if (port().refreshSpoilerColor) port().refreshSpoilerColor(car, carObject);
    for (Transform* t : Descendants(carObject)) {
        auto* r = t->gameObject()->GetComponent<engine::Renderer>();
        if (!r) continue;
        if (t->gameObject()->CompareTag("CarBody"))
            SetMaterial(*r, car, car.colorId, 1, car.decalName, kOpaquePaint);
        else if (t->gameObject()->CompareTag("Window"))
            SetMaterial(*r, car, car.windowColorId, isRaceCar ? kRaceWindowAlpha : kGarageWindowAlpha, "none",
                        kTransparentPaint);
    }
}

// Does nothing, in the database either, when the shown car has no body material. The record is
// changed after the query, so a query that throws leaves car.colorId as it was.
void CarAssembly::ChangeColor(Car& car, int colorId, const std::string& shader) {
    auto m = GetMaterial(SharedMenuData::state().selectedCar.get(), "CarBody");
    if (!m) return;
    SetColor(*m, shader, colorId, 1);
    ExecDbQuery::UpdateCarColor(colorId, car.id);
    car.colorId = colorId;
}

// Always uses the garage opacity, since the model repainted here is the one on show. Passing
// "none" keeps a decal off the glass.
void CarAssembly::ChangeWindowColor(Car& car, int colorId, const std::string& shader) {
    Transform* t = FirstTagged(SharedMenuData::state().selectedCar.get(), "Window");
    auto* r = t ? t->gameObject()->GetComponent<engine::Renderer>() : nullptr;
    if (!r) return;
    SetMaterial(*r, car, colorId, kGarageWindowAlpha, "none", shader);
    ExecDbQuery::UpdateWindowColor(colorId, car.id);
    car.windowColorId = colorId;
}

namespace {

void PaintPart(engine::Renderer& r, int colorId, bool spoiler) {
    auto m = r.material();  // the renderer's own copy: the part's template stays as it was
    if (!m) return;
    m->setShader(engine::Shader::Find(CarAssembly::kOpaquePaint));
    // Id 0 is replaced before the lookup, so a part with no colour chosen is still painted from a
    // real id.
    engine::Color c = CarAssembly::ColorOf(colorId == 0 ? 10 : colorId);
    c.a = 1;
    m->SetColor("_Color", c);
    m->SetColor("_DiffuseColor", c);
    m->SetFloat("_MatCapLookupIntensity", 1);
    if (spoiler) m->SetFloat("_ReflectionStrength", 0.2f);
}

// Compares the whole last word: "Roadster Tire1" is stock, "Roadster Tire12" is not.
bool IsStock(const std::string& partName, const char* stock) { return LastWord(partName) == stock; }

}  // namespace

// Has no stock check of its own; callers test the rim name first if stock rims are to keep their
// look.
void CarAssembly::PaintRims(GameObject* carObject, int colorId) {
    for (Transform* t : Descendants(carObject))
        if (t->gameObject()->CompareTag("Rim"))
            if (auto* r = t->gameObject()->GetComponent<engine::Renderer>()) PaintPart(*r, colorId, false);
}

// Stops after the first tagged object that has a renderer; tagged objects without one are passed
// over.
void CarAssembly::PaintSpoiler(GameObject* carObject, const std::string& spoilerName, int colorId) {
    if (IsStock(spoilerName, "Spoiler1")) return;
    for (Transform* t : Descendants(carObject))
        if (t->gameObject()->CompareTag("Spoiler"))
            if (auto* r = t->gameObject()->GetComponent<engine::Renderer>()) {
                PaintPart(*r, colorId, true);
                return;
            }
}

void CarAssembly::ChangeRimColor(Car& car, const std::string& browsedRimName, int colorId, const std::string&) {
    if (IsStock(browsedRimName, "Tire1")) return;
    // The stock row's id is needed first, because the update uses it to leave that row out.
    const int stockId = ExecDbQuery::LoadRimByTireName(car.GetCarName() + " Tire1").at(0).ToInt32();
    ExecDbQuery::UpdateRimColor(colorId, car.id, stockId);
    car.rimColorId = colorId;
    PaintRims(SharedMenuData::state().selectedCar.get(), colorId);
}

void CarAssembly::ChangeSpoilerColor(Car& car, const std::string& browsedSpoilerName, int colorId, const std::string&) {
    if (IsStock(browsedSpoilerName, "Spoiler1")) return;
    const int stockId = ExecDbQuery::LoadSpoilerByName(car.GetCarName() + " Spoiler1").at(0).ToInt32();
    ExecDbQuery::UpdateSpoilerColor(colorId, car.id, stockId);
    car.spoilerColorId = colorId;
    PaintSpoiler(SharedMenuData::state().selectedCar.get(), browsedSpoilerName, colorId);
}

// The colour is stored before the browsed decal is considered, so it applies to the colourable
// decals even while one that cannot be coloured is on show. In that case the model is not
// repainted.
void CarAssembly::ChangeDecalColor(Car& car, bool browsedIsColorable, int colorId, const std::string& shader) {
    const int noneId = ExecDbQuery::LoadDecalByName("none", car.id).at(0).ToInt32();
    ExecDbQuery::UpdateDecalColor(colorId, car.id, noneId);
    car.decalColorId = colorId;
    if (!browsedIsColorable) return;
    auto m = GetMaterial(SharedMenuData::state().selectedCar.get(), "CarBody");
    if (!m) return;
    m->setShader(engine::Shader::Find(shader));
    SetDecalColor(*m, colorId);
}

void CarAssembly::ChangeIntriorColor(Car& car, int colorId) {
    // The cast gives null for an unset manager or one of another type, and the call then has no
    // effect.
    if (auto* manager = dynamic_cast<IntriorColorManager*>(car.intriorColorManager.get()))
        manager->SetIntriorColor(colorId);
}

void CarAssembly::RefreshClubCarColor(Car& car, GameObject* carObject) {
    if (!carObject) return;
    for (Transform* t : Descendants(carObject)) {
        auto* r = t->gameObject()->GetComponent<engine::Renderer>();
        if (!r) continue;
        if (t->gameObject()->CompareTag("CarBody")) {
            auto m = r->material();
            SetColor(*m, kOpaquePaint, car.colorId, 1);
            // Takes the decal colour from the record. SetMaterial would query it from this
            // player's database by car id.
            SetDecal(*m, car.decalName, car.decalColorId);
        } else if (t->gameObject()->CompareTag("Window")) {
            SetColor(*r->material(), kTransparentPaint, car.windowColorId, kGarageWindowAlpha);
        }
    }
    PaintSpoiler(carObject, car.spoilerName, car.spoilerColorId);
    // PaintRims does not look at the rim name, so the stock test is made here; PaintSpoiler makes
    // its own.
    if (!IsStock(car.tireName, "Tire1")) PaintRims(carObject, car.rimColorId);
    if (auto* interior = carObject->GetComponentInChildren<IntriorColorManager>(true)) {
        auto owned = car.GetOwnedIntriorColorsId();
        int id = interior->intriorColorId;
        // The first owned colour wins over the one set on the model, which remains the fallback
        // when the list is empty. std::atoi gives 0 for text that is not a number.
        if (!owned.empty()) id = std::atoi(owned.front().c_str());
        interior->intriorColorId = id;
        interior->SetIntriorColor(id);
    }
}

void CarAssembly::RefreshAllItems(Car& car, GameObject* carObject) {
    // The record is reloaded first, even without a model, because the steps below read their part
    // names, colours and height from it.
    car.LoadCar(true);
    if (!carObject) return;
    RefreshRims(car, carObject, car.tireName);
    RefreshSpoiler(car, carObject, car.spoilerName);
    // Follows the rims and spoiler, since those calls replace the part objects and paint applied
    // earlier would be lost with the old ones.
    RefreshColor(car, carObject, false);
    SetPlate(car, carObject, false);
    if (Transform* model = FirstTagged(carObject, "CarModel"))
        model->localPosition = {model->localPosition.x, -car.carHeight, model->localPosition.z};
    if (auto* interior = carObject->GetComponentInChildren<IntriorColorManager>(true)) interior->InitIntriorColorId(true);
}
