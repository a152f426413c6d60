/*
 * Fills and runs the daily race menu. Start takes the time manager from DailyBonusManager, then
 * fills the day strip, the mission text and the race details once. After that, Update refreshes
 * the countdown and the start button about once a second from the time manager's state. The back
 * and start buttons share one lock, and each hands over to a coroutine that waits briefly before
 * changing scenes.
 */
#include "game/economy/DailyBonusMenu.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusStrip.h"
#include "game/economy/LockManager.h"
#include "game/economy/MenuServices.h"

void DailyBonusMenu::Start() {
    SetMenuName("DailyBonusMenu", false);
    DailyBonusManager* manager = GameManager::state().dailyBonusManager.get();
    // Without a manager the panels are left unfilled and timeManager stays empty, which Update
    // shows as the connecting text with the start button hidden.
    if (manager == nullptr) return;
    timeManager = manager->timeManager;
    SetDailyBonusItemsData(*manager);
    if (DailyBonusMission* mission = manager->GetActiveDailyBonusMission())
        MenuServices::SetText(txtMissionDetail, mission->def.careerDescription);
    SetRightMenuData(*manager);
}

// Puts one day in each slot. Days must return at least as many entries as there are slots, because
// the two lists are read by the same index.
void DailyBonusMenu::SetDailyBonusItemsData(DailyBonusManager& manager) {
    const int dailyIndex = manager.GetDailyBonusIndex();
    const std::vector<int> days =
        DailyBonusStrip::Days(dailyIndex, static_cast<int>(dailyBonusItems.size()));
    for (std::size_t slot = 0; slot < dailyBonusItems.size(); ++slot) {
        DailyBonusItem* item = dailyBonusItems[slot].get();
        if (item == nullptr) continue;
        const int day = days[slot];
        // Day 0 marks a slot with nothing to show. The slot is hidden and not shown again here.
        if (day == 0) {
            item->gameObject()->SetActive(false);
            continue;
        }
        DailyBonusItem::DailyBonusItemData data;
        data.dayNumber = day;
        // The manager expects an offset from today and adds the daily index back. With index 3,
        // day 5 is passed as 2 and priced as day 5.
        data.prize = manager.GetDailyBonusPrize(day - dailyIndex);
        const int picture = DailyBonusStrip::PictureIndex(day);
        // A picture index outside the list leaves the default zero size and null sprite, and the
        // day and prize are still shown.
        if (picture >= 0 && picture < static_cast<int>(itemsProperty.size())) {
            data.iconSize = itemsProperty[static_cast<std::size_t>(picture)].iconSize;
            data.iconSprite = itemsProperty[static_cast<std::size_t>(picture)].icon;
        }
        item->SetItemData(data);
    }
}

// Writes the race details in one pass. Road, map and light come from StaticValues, the car from
// the mission and the prize from the manager. Start calls this once, so later changes to those
// values do not reach the screen by themselves.
void DailyBonusMenu::SetRightMenuData(DailyBonusManager& manager) {
    const bool twoWay = StaticValues::gameModeDirection == StaticValues::GameModeDirection::twoWay;
    MenuServices::SetActive(imgTwoWayDirection, twoWay);
    MenuServices::SetActive(imgOneWayDirection, !twoWay);
    MenuServices::SetText(txtGameModeDirection, twoWay ? "دو طرفه" : "یک طرفه");

    const SceneLoading::Map map = StaticValues::mapName;
    MenuServices::SetText(txtMapName, LockManager::PersianMapName(map));
    // Each icon is compared on its own, so a map outside these four shows none of them.
    MenuServices::SetActive(map1Icon, map == SceneLoading::Map::map1);
    MenuServices::SetActive(map2Icon, map == SceneLoading::Map::map2);
    MenuServices::SetActive(map3Icon, map == SceneLoading::Map::map3);
    MenuServices::SetActive(map4Icon, map == SceneLoading::Map::map4);

    const bool night = StaticValues::light == SceneLoading::Light::night;
    MenuServices::SetText(txtLightName, night ? "شب" : "روز");
    MenuServices::SetActive(dayIcon, !night);
    MenuServices::SetActive(nightIcon, night);

    // Start has already requested the mission, so this returns the cached one and the car matches
    // the stage built there.
    if (DailyBonusMission* mission = manager.GetActiveDailyBonusMission()) {
        const Car& car = mission->car;
        if (carLogo) {
            ResourceManager* rm = GameManager::state().resourceManager.get();
            const AssetLoader* logo =
                rm != nullptr ? ResourceManager::Find(rm->companyLogos, car.GetCompanyName())
                              : nullptr;
            // If no logo is found for the company, the image keeps its present sprite.
            if (logo != nullptr) carLogo->sprite = logo->GetAsset<engine::Sprite>();
        }
        MenuServices::SetText(carName, car.GetCarName());
        // lround rounds halves away from zero, so a power of 312.5 reads 313.
        MenuServices::SetText(
            txtCarPower, std::to_string(static_cast<long long>(std::lround(car.GetCarPower()))));
    }

    const DailyBonusPrize today = manager.GetDailyBonusPrize(0);
    // A prize of type Key is presented here as gold coins, and the other type as silver.
    const bool gold = today.prizeType == DailyBonusPrize::PrizeType::Key;
    MenuServices::SetActive(goldCoinPrizeObject, gold);
    MenuServices::SetActive(silverCoinPrizeObject, !gold);
    MenuServices::SetText(gold ? txtDailyBonusPrize_gold : txtDailyBonusPrize_silver,
                          "×" + CoinManager::FormatN0(today.prize));
}

void DailyBonusMenu::Update() {
    // The base update runs every frame, ahead of the once-a-second limit below.
    BaseMenu::Update();
    const float now = static_cast<float>(engine::Time::time());
    // Since lastCheckTime starts at -10, the first frame passes this test and the menu does not
    // wait a second for its first state.
    if (now - lastCheckTime <= 1.0f) return;
    DailyBonusTimeManager* t = timeManager.get();
    const bool available =
        t != nullptr && t->giftState == DailyBonusTimeManager::GiftState::GiftAvailable;
    MenuServices::SetActive(btnStartRace, available);
    MenuServices::SetActive(dailyBonusGlow, available);
    MenuServices::SetActive(btnCannotStart, !available);
    if (txtLeftTimer) {
        if (available) {
            // The text is emptied before it is disabled, so no old countdown is left in it.
            txtLeftTimer->setText("");
            txtLeftTimer->setEnabled(false);
        } else {
            txtLeftTimer->setEnabled(true);
            // Only TimerOn has a remaining time to display. Any other state without a gift, or a
            // missing time manager, falls through to the connecting text.
            if (t != nullptr && t->giftState == DailyBonusTimeManager::GiftState::TimerOn) {
                ts = t->giftData.remainTime;
                txtLeftTimer->setText(DailyBonusStrip::TimerText(ts));
            } else {
                txtLeftTimer->setText(kConnecting);
            }
        }
    }
    lastCheckTime = now;
}

void DailyBonusMenu::btnBack_Click() {
    if (lockClick) return;
    // The same flag guards the start button, so the first press wins and a second cannot begin
    // another scene change. None of these methods clears it.
    lockClick = true;
    MenuServices::PlayClick1();
    StartCoroutine(BackHandler());
}

engine::Routine DailyBonusMenu::BackHandler() {
    MenuServices::Trigger(panelAnim, "closeMenu");
    // The wait gives the close animation time to play. The next menu is then requested before this
    // one's scene is unloaded.
    co_await engine::WaitForSeconds{0.25};
    SceneManagerPro::LoadScene("SelectGameModeMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("DailyBonusMenu");
}

void DailyBonusMenu::btnStart_Click() {
    if (lockClick) return;
    lockClick = true;
    // The sound hook is optional, so it is tested before the call, as is the music hook in
    // StartHandler.
    if (MenuServices::port().playStartRace) MenuServices::port().playStartRace();
    StartCoroutine(StartHandler());
}

engine::Routine DailyBonusMenu::StartHandler() {
    co_await engine::WaitForSeconds{0.3};
    if (MenuServices::port().playInGameMusic) MenuServices::port().playInGameMusic();
    // Single mode replaces the open scenes, so no separate unload is needed here.
    SceneManagerPro::LoadScene("SceneLoading", engine::LoadSceneMode::Single);
}
