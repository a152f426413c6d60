#pragma once
// The scripted driver of the simulated races: it feeds the keyboard axes each frame. Full
// throttle; with traffic ahead in its lane it moves to a freer neighbour lane (on a two-way
// road only between its own two lanes: oncoming cars appear 100 m ahead, too late to get out
// of their way) and brakes when a slower car in its path is less than 1.5 s away.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/StaticValues.h"
#include "game/race/SceneLoader.h"
#include "game/world/DriveTrainView.h"
#include "game/world/MasevaDriveTrain.h"
#include "game/world/OpponentCreator.h"
#include "game/world/RoadLanes.h"

class ScriptedDriver {
public:
    enum class Style { passTraffic, keepLane };
    int lane = 2;

    static float Centre(int l) { return RoadLanes::Centre(l); }

    void Frame(Style style = Style::passTraffic) {
        using engine::Input;
        using engine::KeyCode;
        Input::SetKey(KeyCode::UpArrow, true);
        Input::SetKey(KeyCode::Space, false);
        SceneLoader* s = SceneLoader::instance().get();
        engine::GameObject* car = s ? s->player.get() : nullptr;
        if (!car) return;
        const engine::Vector3 p = car->transform().position();
        const bool twoWay =
            StaticValues::gameModeDirection == StaticValues::GameModeDirection::twoWay;
        const DriveTrainView* drive = s->driveTrain();
        const float speed = std::max(drive ? drive->GetSpeed() : 0.0f, 1.0f);
        if (style == Style::passTraffic) {
            // Per lane: the gap to the nearest car ahead, as the distance this car drives
            // before it meets it (an oncoming car comes toward it, so it meets it sooner), and
            // whether a car is alongside.
            std::array<float, RoadLanes::kCount> front;
            std::array<bool, RoadLanes::kCount> alongside{};
            front.fill(1e9f);
            bool closeBehind = false;  // a slower car in its own path, under 1.5 s away
            if (OpponentCreator* traffic = OpponentCreator::instace().get())
                for (auto& o : traffic->opponentCars) {
                    if (!o || !o->activeInHierarchy()) continue;
                    const engine::Vector3 q = o->transform().position();
                    const float dz = q.z - p.z;
                    if (dz < -10 || dz > 400) continue;
                    const auto* d = o->GetComponent<MasevaDriveTrain>();
                    const float u = d ? d->GetSpeed() : 0.0f;
                    const float gap = u < 0 && dz > 0 ? dz * speed / (speed - u) : dz;
                    for (int l = 0; l < RoadLanes::kCount; ++l) {
                        if (std::fabs(q.x - Centre(l)) > 2.0f) continue;
                        if (dz > -7 && dz < 7) alongside[static_cast<size_t>(l)] = true;
                        if (dz >= 7) front[static_cast<size_t>(l)] = std::min(front[static_cast<size_t>(l)], gap);
                    }
                    if (std::fabs(q.x - p.x) < 2.2f && dz > 0 &&
                        dz < 6 + std::max(0.0f, speed - u) * 1.5f)
                        closeBehind = true;
                }
            auto frontOf = [&](int l) { return front[static_cast<size_t>(l)]; };
            auto freeBeside = [&](int l) { return !alongside[static_cast<size_t>(l)]; };
            const bool settled = std::fabs(p.x - Centre(lane)) < 0.6f;
            if (settled && frontOf(lane) < 60) {
                int best = lane;
                for (int to : {lane - 1, lane + 1}) {
                    if (to < 0 || to >= RoadLanes::kCount || !freeBeside(to)) continue;
                    if (twoWay && to < 2) continue;
                    if (frontOf(to) > std::max(frontOf(best), 15.0f)) best = to;
                }
                lane = best;
            }
            if (closeBehind) Input::SetKey(KeyCode::Space, true);
        }
        const float dx = Centre(lane) - p.x;
        Input::SetKey(KeyCode::RightArrow, dx > 0.3f);
        Input::SetKey(KeyCode::LeftArrow, dx < -0.3f);
    }

    static void Release() {
        using engine::KeyCode;
        for (auto k : {KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Space})
            engine::Input::SetKey(k, false);
    }
};
