#include "game/social/EventPanel.h"

void EventPanel::EnterClubEvent() { isGoToDetailPanel = true; }
