/*
 * Shows the time left until finishTime and hands the login press to the EventPanel above it.
 * SetRemainTime arms the count; Update then rewrites the text on every call until no time is left,
 * writes kFinished once and disarms itself.
 */
#include "game/social/ClubEventLogin.h"

#include <cmath>
#include <cstdio>

#include "game/core/StaticValues.h"
#include "game/social/EventPanel.h"

namespace {
std::chrono::system_clock::time_point TrustedNow() {
    return StaticValues::port().trustedClockNow ? StaticValues::port().trustedClockNow()
                                                : std::chrono::system_clock::now();
}
}  // namespace

std::string ClubEventLogin::RemainText(double seconds) {
    // The negated test sends NaN to the empty text too.
    if (!(seconds > 0)) return "";
    // Capped so that the cast cannot overflow. Fractions are dropped: 90061.9 gives "25:01:01".
    const long long total = static_cast<long long>(std::min(seconds, 3.6e9));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void ClubEventLogin::SetRemainTime(std::chrono::system_clock::time_point finish) {
    finishTime = finish;
    inited = true;
}

void ClubEventLogin::Update() {
    if (!inited) return;
    const std::string left = RemainText(std::chrono::duration<double>(finishTime - TrustedNow()).count());
    if (txtRemainTime) txtRemainTime->setText(left.empty() ? kFinished : left);
    if (left.empty()) inited = false;
}

void ClubEventLogin::btnLogin_Click() {
    if (EventPanel* panel = GetComponentInParent<EventPanel>()) panel->EnterClubEvent();
}
