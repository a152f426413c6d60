#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

class SharedMeshes;

// The race scenes "map1-day-normal" ... "map4-night-normal" and the bench "AccelerationScene":
// their objects, components and tuning values, registered in the scene catalogue.
class RaceScenes {
public:
    static void Register();
    // Joins the driving world's hooks to the race (GameState::ConnectLayers calls it).
    static void ConnectLayers();

    // Number of traffic cars in a race scene's pool: more than both caps of a two-way road
    // (12 right, at most 10 left) and of a one-way road (12 and 12) can keep active.
    static constexpr int kTrafficPool = 30;
    static constexpr int kMapParts = 4;

    // One traffic car of the pool, inactive (free), named uniquely by its number; its horn
    // sounds `horn` (the game's horn when none is given).
    static engine::GameObject* BuildTrafficCar(int number, engine::GameObject* parent,
                                               std::shared_ptr<engine::AudioClip> horn = nullptr);
    // One 600 m map part: ground, walls, start volume and the map's road-side objects.
    // With `shared`, meshes an earlier part built are drawn again rather than kept twice.
    static engine::GameObject* BuildMapPart(int map, int number, bool night, engine::GameObject* parent,
                                            SharedMeshes* shared = nullptr);
    static void BuildRaceScene(int map, bool night);
};
