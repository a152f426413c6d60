/*
 * Draws template indices and remembers the last one so that the next draw can skip it.
 */
#include "game/world/LightCarCollection.h"

#include "engine/core/Random.h"

int LightCarCollection::PickOther(int count, int last) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    if (last < 0 || last >= count) return engine::Random::Range(0, count);
    // With count 4 and last 1, the draws 0, 1, 2 become 0, 2, 3.
    int r = engine::Random::Range(0, count - 1);
    return r >= last ? r + 1 : r;
}

engine::GameObject* LightCarCollection::GetRandomCar() {
    int i = PickOther(static_cast<int>(lightCars.size()), lastRandNo);
    if (i < 0) return nullptr;
    lastRandNo = i;
    return lightCars[static_cast<size_t>(i)].get();
}
