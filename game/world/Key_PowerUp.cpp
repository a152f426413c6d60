/*
 * Sends keyNumber plus one through the port; while that is unbound, nothing happens.
 */
#include "game/world/Key_PowerUp.h"

#include "game/core/StaticValues.h"

void Key_PowerUp::ExecutePowerUpTask() {
    if (port().setKeyNumber) port().setKeyNumber(StaticValues::keyNumber + 1, false);
}
