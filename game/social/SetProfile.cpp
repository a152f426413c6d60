/*
 * Refills the profile card from StaticValues and the shared car list each time it is enabled.
 * Labels and avatar are optional. The two buttons create their windows from prefabs, and log a
 * warning when the prefab is unset.
 */
#include "game/social/SetProfile.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/social/ProfileAvatars.h"

namespace {
void Put(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}
}  // namespace

void SetProfile::OnEnable() { SetMenu(); }

std::string SetProfile::PlayTimeText(float seconds) {
    // Cleared to 0 before the cast, since a non-finite float has no defined integer value.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const long long total = static_cast<long long>(seconds);
    // Parts are not padded: 3725 seconds give "1:2:5", where ProfileMenu::TimeText gives
    // "01:02:05".
    return std::to_string(total / 3600) + ":" + std::to_string((total / 60) % 60) + ":" + std::to_string(total % 60);
}

void SetProfile::SetMenu() {
    using S = StaticValues;
    Put(txtLevel, std::to_string(S::level));
    Put(txtUsername, S::username);
    Put(txtUserId, S::userId);
    // Counted from the car list in memory, without the database query that ProfileMenu::Statistics
    // makes.
    int owned = 0;
    for (const auto& car : SharedMenuData::state().cars)
        if (car.owned) ++owned;
    Put(txtOwnedCars, std::to_string(owned));
    if (avatar) avatar->sprite = ProfileAvatars::Find(S::profilePictureName);
    Put(txtPlayTime, PlayTimeText(S::GetTotalPlayTime()));
    Put(txtEndlessOneWay, std::to_string(S::endlessScore.oneWay.maxScore));
    Put(txtEndlessTwoWay, std::to_string(S::endlessScore.twoWay.maxScore));
    Put(txtTimeTrailOneWay, std::to_string(S::timeTrailScore.oneWay.maxScore));
}

void SetProfile::EditProfileBtn_Clicked() {
    if (editProfile) engine::Instantiate(editProfile.get());
    else engine::Debug::LogWarning("profile card: there is no edit window to open");
}

void SetProfile::DeleteAccount() {
    if (deleteProfile) engine::Instantiate(deleteProfile.get());
    else engine::Debug::LogWarning("profile card: the account deletion window is not in this build");
}
