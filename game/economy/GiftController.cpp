/*
 * Shows the gift button while a rewarded video is to be had, and counts down to the next gift.
 * Update decides each frame whether the button is visible and calls Tick about once a second to
 * refresh the text and the animation. A completed video leads to ApplyGift, which stores the next
 * gift time, refreshes the display and opens the gift window with one gold coin. The countdown is
 * the stored giftTime minus StaticValues::Now(), so it carries on over a restart.
 */
#include "game/economy/GiftController.h"

#include <chrono>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/economy/MenuServices.h"
#include "game/net/InternetTaskExecuter.h"

namespace {

// Seconds of a local date-time from 1970-01-01 00:00 (days from the civil calendar), for any
// year: the stored gift time starts at the first day of year 1, which a clock's time point
// cannot hold.
long long LocalSeconds(const DateTime& t) {
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before. 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe
    // 135080, hence day 0.
    long long y = t.year - (t.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (t.month + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + t.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = era * 146097 + doe - 719468;
    return days * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;
}

}  // namespace

double GiftController::SecondsToGift() {
    return static_cast<double>(LocalSeconds(StaticValues::giftTime) -
                               LocalSeconds(StaticValues::Now()));
}

void GiftController::Start() {
    if (txtTimer) timerObject = txtTimer->gameObject();
    if (StaticValues::careerNumber <= 2) {
        MenuServices::SetActive(giftObject, false);
        MenuServices::SetActive(timerObject, false);
        // Hiding the objects is not enough: Update would show the button again as soon as a video
        // is available.
        setEnabled(false);
    }
}

void GiftController::Update() {
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr || !net->HasAd()) {
        MenuServices::SetActive(giftObject, false);
        MenuServices::SetActive(timerObject, false);
        return;
    }
    // The button has just come back, so the display is refreshed in this frame and not left stale
    // for up to a second.
    if (giftObject && !giftObject->activeSelf()) {
        giftObject->SetActive(true);
        MenuServices::SetActive(timerObject, SecondsToGift() > 0);
        Tick();
    } else if (engine::Time::time() - lastTime > 1.0) {
        Tick();
    }
}

void GiftController::Tick() {
    lastTime = static_cast<float>(engine::Time::time());
    const double remaining = SecondsToGift();
    std::string wanted = "active";
    if (remaining > 0) {
        const long long s = static_cast<long long>(remaining);
        char text[32];
        // The default wait of 500 seconds reads 00:08:20.
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600 % 24, s / 60 % 60,
                      s % 60);
        if (txtTimer) txtTimer->setText(text);
        wanted = "deactive";
    }
    // One word is both the trigger and the name of the state it leads to, so the trigger is not
    // set again once that state is current.
    if (giftAnim && giftAnim->currentStateName() != wanted) giftAnim->SetTrigger(wanted);
}

void GiftController::btnGift_Click() {
    MenuServices::PlayClick1();
    MenuServices::PlayClick1();
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) return;
    engine::Ref<GiftController> self(this);
    net->ShowNewVideo(
        [self](bool completed) {
            if (self && completed) self->ApplyGift();
        },
        this);
}

void GiftController::ApplyGift() {
    // The wait is a float, so it is converted to the clock's own tick; adding fractional seconds
    // directly would give a different time point type.
    const auto next = StaticValues::Now().ToTimePoint() +
                      std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(timeBeforeNextGift));
    StaticValues::giftTime = DateTime::FromTimePoint(next);
    StaticValues::UpdateData(StoredKeys::giftTime, StaticValues::giftTime.ToIso());
    Tick();
    lastTime = static_cast<float>(engine::Time::time());
    if (giftWindow) {
        // Must be set before SetGiftMenu, which reads it to choose the balance to credit.
        giftWindow->prizeType = GiftWindow::PrizeType::GoldCoin;
        giftWindow->SetGiftMenu(1);
    }
}
