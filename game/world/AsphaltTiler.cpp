/*
 * Shifts the road texture each frame by speed over speedMinimizer: 3 at 30 m/s.
 */
#include "game/world/AsphaltTiler.h"

#include "game/world/RaceHooks.h"

void AsphaltTiler::Update() {
    if (!drivetrain) drivetrain = RaceHooks::PlayerDriveTrain();
    if (!drivetrain || !mat) return;
    if (drivetrain->m_speed > 20) offset.y -= drivetrain->m_speed / speedMinimizer;
    mat(offset);
}
