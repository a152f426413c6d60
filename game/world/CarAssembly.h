#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/core/Car.h"
#include "game/data/GameContext.h"

// The operations of a car record that turn it into a car object: the hidden template made
// from the body asset with its rims, spoiler and suspension height, and the garage and race
// builds of that template. The record class keeps its data; its garage build is connected here
// (Car::buildCarHook).
//
// Assets come from the resource lists through the hooks below; a body asset that is missing is
// replaced by the plain body every car has in this build (tagged parts, box collider and the
// drive components), and a missing rim or spoiler asset is a logged content error that leaves
// the wheel or the spoiler bare.
namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

class CarAssembly {
public:
    static constexpr const char* kOpaquePaint = "CarPaint/Opaque";
    static constexpr const char* kTransparentPaint = "CarPaint/Transparent";
    // A body asset stands on the ground at its origin; the race build lowers it by the height
    // the drive model holds the car at, so that its wheels stand on the road.
    static constexpr float kRaceBodyDrop = 0.7f;
    static constexpr float kGarageWindowAlpha = 0.43137255f;
    static constexpr float kRaceWindowAlpha = 0.7647059f;

    static void MakeCarPrefab(Car& car, Car::CarQuality quality);
    static engine::GameObject* InstanciateGarageCar(Car& car, const engine::Vector3& position,
                                                    const engine::Quaternion& rotation,
                                                    Car::CarQuality quality);
    static void BuildCar(Car& car, engine::Transform* carCenter, engine::GameObject* carsParent,
                         Car::CarQuality quality);
    static engine::GameObject* InstanciateRaceCar(Car& car, engine::Transform* playerPos,
                                                  const engine::Vector3& position,
                                                  const engine::Quaternion& rotation);
    static void AddNeededComponents(Car& car);
    static void DisablePrefab(Car& car);
    static void SetPlate(const Car& car, engine::GameObject* carObject, bool forceChangePlate);
    static void RefreshRims(Car& car, engine::GameObject* carObject, const std::string& tireName);
    static void RefreshSpoiler(Car& car, engine::GameObject* carObject, const std::string& spoilerName);
    static void ChangeCarHeight(Car& car, float value, bool submit);

    // Paint: the colour row's red, green, blue / 255 and the decal through the paint's
    // material properties.
    static std::shared_ptr<engine::Material> GetMaterial(engine::GameObject* root, const std::string& tag);
    static void SetColor(engine::Material& material, const std::string& shader, int colorId, float alpha);
    static void SetDecal(engine::Material& material, const std::string& decalName, int colorId);
    static void SetDecalColor(engine::Material& material, int colorId);
    static void SetMaterial(engine::Renderer& renderer, const Car& car, int colorId, float alpha,
                            const std::string& decalName, const std::string& shader);
    static void RefreshColor(Car& car, engine::GameObject* carObject, bool isRaceCar);
    static void ChangeColor(Car& car, int colorId, const std::string& shader);
    static void ChangeWindowColor(Car& car, int colorId, const std::string& shader);
    // The colour row as red, green, blue 0..1 (white for a missing or damaged row).
    static engine::Color ColorOf(int colorId);

    // Part paint on one model: every renderer tagged "Rim" (every "Spoiler" renderer but the
    // stock lip's) gets its own copy of its material in the colour, so two cars wearing the
    // same rim keep their own colours. A colour id 0 paints as 10.
    static void PaintRims(engine::GameObject* carObject, int colorId);
    static void PaintSpoiler(engine::GameObject* carObject, const std::string& spoilerName, int colorId);
    // The colour choices of the customisation screens on the model on show. A car's rims share
    // one colour, stored on every rim row but the stock "Tire1" (spoilers: but "Spoiler1";
    // decals: every colourable one), and repainted; nothing happens while the browsed part is
    // the stock one. A decal that is not colourable keeps its own print colour.
    static void ChangeRimColor(Car& car, const std::string& browsedRimName, int colorId, const std::string& shader);
    static void ChangeSpoilerColor(Car& car, const std::string& browsedSpoilerName, int colorId,
                                   const std::string& shader);
    static void ChangeDecalColor(Car& car, bool browsedIsColorable, int colorId, const std::string& shader);
    // Previews an interior colour through the car's interior paint; nothing is stored.
    static void ChangeIntriorColor(Car& car, int colorId);
    // Another player's car, painted from the record alone (body, windows, decal, spoiler and
    // rims); nothing is read from or written to this player's part rows.
    static void RefreshClubCarColor(Car& car, engine::GameObject* carObject);
    // Reloads the record with its upgrades and refits and repaints the model from it.
    static void RefreshAllItems(Car& car, engine::GameObject* carObject);

    // The plain body of a car: its tagged parts, its body collider sized from its static data
    // and the drive components the race build moves onto the root.
    static engine::GameObject* BuildPlainBody(const Car& car, engine::GameObject* parent);

    // Connects the record's garage build to this class (start-up calls it once).
    static void Connect();

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ResourceManager.carBodies / tires / spoilers: the asset of that exact name, or null.
        std::function<engine::GameObject*(const std::string&)> findBodyAsset;
        std::function<engine::GameObject*(const std::string&)> findRimAsset;
        std::function<engine::GameObject*(const std::string&)> findSpoilerAsset;

        // The decal textures by decal name (ResourceManager.decals), or null.
        std::function<std::shared_ptr<engine::Texture>(const std::string&)> findDecalTexture;

        // Rim and spoiler paint of the player's car (Rim/Spoiler RefreshRimColor and
        // RefreshSpoilerColor through a temporary item); nothing until the garage connects them.
        std::function<void(Car&, engine::GameObject*)> refreshRimColor;
        std::function<void(Car&, engine::GameObject*)> refreshSpoilerColor;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
