#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The hub's notice for a player the club server has blocked: support by chat or by mail, or
// back to the garage.
class ClubBlockPanel : public engine::Behaviour {
    ENGINE_COMPONENT(ClubBlockPanel)
public:
    bool lockClick = false;

    static constexpr const char* kMailSubject = "حل مشکل بلاک شدن کلوپ";

    void btnTelegram_Click();
    void ChatInMail();
    void btnNoThanks_Click();
    // Whether the device has an app of that package.
    static bool IsAppInstalled(const std::string& package);
};
