#include "game/scenes/AppWindowScenes.h"

#include "game/core/SplashScreen.h"
#include "platform/Analytics.h"

void AppWindowScenes::Register() {
    // Start-up step 2 initialises the analytics service.
    SplashScreen::initAnalytics = [] { platform::Analytics::Initialize(); };
}
