#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "game/scenes/art/CarBodyShape.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

// The player cars' art, made from boxes and bevels: the body assets, rims, spoilers and
// decal pictures the car model assembly asks the resource lists for by name.
//
// A body "<company> <name> Body" carries a CarStatic (sized by its shape) and these tagged
// descendants, facing +z with the ground at y = 0:
//   "CarModel"        the lowered part: "Body" ("CarBody", car paint), "Windows" ("Window",
//                     transparent car paint), dark trim, lights, plates and the spoiler mount
//   "SpoilerPosition" on the boot lid
//   "Plate"           number plates (TextMesh), front and back
//   "RaceCheragh"     head and tail lights; "GarageCheragh" a soft showroom light under the car
//   "Wheels"          the wheel group with the anchors "LF", "RF", "LR", "RR"
// A rim "TireN" is a unit wheel (tyre and rim, radius 1, width 1 along x, its face on -x)
// that the assembly scales by the car's rim size; a stock rim "<company> <name> Tire1" is
// made at the car's own size. A spoiler "<company> <name> SpoilerN" stands on its mount
// (Spoiler1 is the stock lip). Decals "Decal1".."Decal7" are 256x256 pictures whose alpha is
// the printed part.
class CarModelBuilder {
public:
    static CarBodyShape ShapeFor(const std::string& company, const std::string& name,
                               const std::string& carClass);
    // The body asset of a car; `parent` null puts it at the root of the scene being built.
    static engine::GameObject* BuildBody(const std::string& company, const std::string& name,
                                         const std::string& carClass,
                                         engine::GameObject* parent = nullptr);
    static engine::GameObject* BuildBody(const std::string& bodyName, const CarBodyShape& shape,
                                         engine::GameObject* parent = nullptr);
    // A rim by its asset name ("Tire3", or "<company> <name> Tire1" sized by `shape`).
    static engine::GameObject* BuildRim(const std::string& rimName, const CarBodyShape& shape,
                                        engine::GameObject* parent = nullptr);
    static engine::GameObject* BuildSpoiler(const std::string& spoilerName, const CarBodyShape& shape,
                                            engine::GameObject* parent = nullptr);
    static std::shared_ptr<engine::Texture2D> BuildDecal(const std::string& decalName);
};
