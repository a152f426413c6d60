/*
 * Hands the level-up window template to the shared window queue.
 */
#include "game/garage/CustomizeManager.h"

#include "game/garage/CustomizeTools.h"

void CustomizeManager::ShowLevelUpWindow() { CustomizeTools::QueueWindow(levelUpWindow); }
