/*
 * Moves g to the tiler's current z, if both exist.
 */
#include "game/world/MapPositionSetter.h"

#include "game/world/MapTiler.h"

engine::Routine MapPositionSetter::Place() {
    if (g && MapTiler::mt()) g->transform().setPosition({0, 0, MapTiler::mt()->z});
    co_await engine::NextFrame{};
}
