#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/GameContext.h"

// The ring of map parts that makes the road endless: parts of `changePositionAmount` metres
// laid one after another along +z, two of them on (the part under the car and the part
// ahead); when the car enters the part ahead, the part behind is switched off and laid again
// after the last one.
class MapTiler : public engine::Behaviour {
    ENGINE_COMPONENT(MapTiler)
    static engine::Ref<MapTiler>& mt() { return GameContext::Current().Instance<MapTiler>(); }
    std::vector<engine::Ref<engine::Transform>> mapParts;
    int index = -1;
    float changePositionAmount = 600;
    float z = 0;
    engine::Ref<engine::Transform> currentMap;
    engine::Ref<engine::Transform> waitForDestroyMap;
    std::vector<engine::Ref<engine::GameObject>> currMapOpponet, waitForDestroyMapOpponet;

    void Start() override;

    void SetPartPosition(engine::Transform& part);
    void NextMapInstantiate();
    void destroyPreviousPart();
    void RepositionMapTiles();
    float GetCurrentPartPosition() const;
    int ChangeIndex();

private:
    int Count() const { return static_cast<int>(mapParts.size()); }
};
