#pragma once
// The scripted driver of the simulated races: it feeds the keyboard axes each frame. Full
// throttle; with traffic close ahead in its lane it moves to the freer neighbour lane (on a
// two-way road only between its own two lanes) and brakes when boxed in.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/StaticValues.h"
#include "game/race/SceneLoader.h"
#include "game/world/DriveTrainView.h"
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
        const float speed = drive ? drive->GetSpeed() : 0.0f;
        if (style == Style::passTraffic) {
            float ahead = 1e9f, left = 1e9f, right = 1e9f;
            if (OpponentCreator* traffic = OpponentCreator::instace().get())
                for (auto& o : traffic->opponentCars) {
                    if (!o || !o->activeInHierarchy()) continue;
                    const engine::Vector3 q = o->transform().position();
                    const float dz = q.z - p.z, dx = q.x - p.x;
                    if (dz < -8 || dz > 80) continue;
                    if (std::fabs(dx) < 1.8f)
                        ahead = std::min(ahead, dz);
                    else if (dx < -1.2f && dx > -4.8f)
                        left = std::min(left, dz);
                    else if (dx > 1.2f && dx < 4.8f)
                        right = std::min(right, dz);
                }
            // On a two-way road the oncoming lanes are taken only when they are clear far ahead.
            auto clear = [&](int to, float free) {
                return free > 10 && free > ahead && (!twoWay || to >= 2 || free > 90);
            };
            const bool settled = std::fabs(p.x - Centre(lane)) < 0.6f;
            if (settled && ahead < 45) {
                const bool canLeft = lane > 0 && clear(lane - 1, left);
                const bool canRight = lane < 3 && clear(lane + 1, right);
                if (canRight && (!canLeft || right >= left))
                    ++lane;
                else if (canLeft)
                    --lane;
            } else if (settled && twoWay && lane < 2 && clear(lane + 1, right)) {
                ++lane;  // back to the own side as soon as it is free
            }
            if (ahead < 8 + speed * 0.9f) Input::SetKey(KeyCode::Space, true);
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
