/*
 * Fills the mission boxes from the mission manager's current missions and keeps them in step with
 * the live pack number. Start does the first fill; after that Update watches
 * StaticValues::missionNumber, and a rise starts SlideOut, after which SlideNewMission refills the
 * boxes. missionBases and items share one index, so a skip button finds its mission and its box by
 * position. Leaving goes either through the garage's tab toggle or through a routine that unloads
 * the scene.
 */
#include "game/career/MissionMenu.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/career/MissionBase.h"
#include "game/career/MissionManager.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

namespace {
void Say(engine::Ref<PersianText>& t, const std::string& s) {
    if (t) t->SetPersianText(s);
}
void Show(engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// A completed mission counts as fully done whatever remainder it still holds. Fractions are cut,
// not rounded, so an open mission never looks finished: needed 2 with 0.004 remaining gives 1.996,
// shown as 1.99 and not 2.
float MissionMenu::DoneValue(float needed, float remain, bool completed) {
    const float done = completed ? needed : needed - remain;
    if (done == std::floor(done)) return done;
    return std::trunc(done * 100) / 100;
}

void MissionMenu::Awake() {
    // Taken before the first Update; left at its default 0, a live pack of 3 would look like a
    // change and start a slide at once.
    missionPackNumber = StaticValues::missionNumber;
    const bool inGarage = port().tabBarPresent && port().tabBarPresent();
    if (!inGarage && canvas) canvas->sortingOrder = 100;
}

void MissionMenu::Start() {
    SetMenuName("MissionMenu", false);
    SharedMenuData::state().previousMenuName = "MissionMenu";
    if (missionAnim) missionAnim->SetTrigger("open");
    missionManager = GameManager::state().missionManager;
    SetMissionsData();
}

void MissionMenu::SetBar(MissionBoxItem& box, float done, float needed) {
    if (!box.imgProgressValue) return;
    auto* rect = engine::RectTransform::Of(box.imgProgressValue->gameObject());
    // A zero on either side empties the bar and also keeps the division from running on needed 0.
    // Otherwise the width starts at the minimum: with the default sizes, half done gives 20 + 0.5
    // * 340 = 190.
    rect->sizeDelta = done == 0 || needed == 0
                          ? engine::Vector2{0, 0}
                          : engine::Vector2{minBarWidth + done / needed * (maxBarWidth - minBarWidth), barHeight};
}

void MissionMenu::SetMissionsData() {
    // missionNumber counts from 0 and the texts from 1: number 4 shows as 5/20, with a multiplier
    // of 5.
    const int pack = StaticValues::missionNumber + 1;
    Say(txtHeader, "مجموعه مأموریت " + std::to_string(pack) + "/20");
    Say(txtFooter, "ضریب امتیاز شما:  " + std::to_string(pack));
    missionBases.clear();
    // Header and footer are already set here, so they stay right even when no missions can be
    // listed.
    if (!missionManager) return;
    for (MissionBase* m : missionManager->GetCurrentMissions()) missionBases.emplace_back(m);
    if (missionBases.empty()) return;
    // Stops at the shorter list: spare boxes keep their old content, and surplus missions get no
    // box.
    for (std::size_t i = 0; i < items.size() && i < missionBases.size(); ++i) {
        MissionBase* m = missionBases[i].get();
        MissionBoxItem& box = items[i];
        if (!m) continue;
        const float needed = m->GetMissionNeededValue();
        const float done = DoneValue(needed, m->GetMissionRemainValue(), m->IsMissionCompleted());
        const auto type = static_cast<std::size_t>(m->missionType);
        if (box.missionIcon && type < missionIcons.size()) box.missionIcon->color = missionIcons[type];
        Say(box.txtDescription, m->GetMissionDescription());
        Say(box.txtRemainDescription, ValueText::FormatFloat(done) + "/" + ValueText::FormatFloat(needed));
        SetBar(box, done, needed);
        Say(box.txtMissionNumber, std::to_string(i + 1));
        if (m->IsMissionCompleted()) {
            // A box whose animator is in another state is left as it is, so a refill does not cut
            // into a running animation.
            if (!box.itemAnim || box.itemAnim->IsCurrentState("missionItemInit")) {
                if (box.itemAnim) box.itemAnim->setEnabled(false);
                Show(box.missionRun, false);
                Show(box.missionCompleted, true);
            }
        } else {
            Say(box.txtSkipAmount, "×" + std::to_string(m->skipPrice));
            const bool gold = m->skipType == MissionBase::SkipType::goldCoin;
            Show(box.goldCoinImgSkipIcon, gold);
            Show(box.silverCoinImgSkipIcon, !gold);
            Show(box.missionRun, true);
            Show(box.missionCompleted, false);
            if (box.itemAnim) {
                // The branch above may have disabled this animator for an earlier mission in the
                // same box, so it is enabled before Play.
                box.itemAnim->setEnabled(true);
                box.itemAnim->Play("missionItemInit");
            }
        }
    }
}

void MissionMenu::Update() {
    BaseMenu::Update();
    if (StaticValues::missionNumber > missionPackNumber) {
        // Recorded before the routine starts, so one pack change starts one slide and not another
        // on each frame of the wait.
        missionPackNumber = StaticValues::missionNumber;
        StartCoroutine(SlideOut());
    }
}

engine::Routine MissionMenu::SlideOut() {
    // One second of real time at any steady time scale.
    co_await engine::WaitForSeconds{engine::Time::timeScale};
    if (slideMissionAnim) slideMissionAnim->SetTrigger("slideOut");
    else SlideNewMission();  // no row animation to call back: refill at once
}

void MissionMenu::SlideNewMission() {
    // Refilled before the slideIn trigger, so the boxes come back already showing the new pack.
    SetMissionsData();
    if (slideMissionAnim) slideMissionAnim->SetTrigger("slideIn");
}

void MissionMenu::ShowPanel() {
    if (missionAnim && missionAnim->IsCurrentState("FallOut")) missionAnim->SetTrigger("ChangeState");
}

void MissionMenu::btnSkipMission_Click(int index) {
    if (missionBases.empty() || index < 0 || index >= static_cast<int>(missionBases.size())) return;
    MissionBase* m = missionBases[static_cast<std::size_t>(index)].get();
    if (!m || m->IsMissionCompleted()) return;
    if (auto& s = SharedMenuData::state().gameSoundController) s->PlayMissionPurchase();
    // The result picks the branch: success updates this one box in place, while a refusal opens
    // the no-coins window if one is connected.
    if (m->SkipMission()) {
        MissionBoxItem& box = items[static_cast<std::size_t>(index)];
        if (box.itemAnim) box.itemAnim->SetTrigger("completed");
        if (port().refreshBalances) port().refreshBalances();
        const float needed = m->GetMissionNeededValue();
        if (box.imgProgressValue)
            engine::RectTransform::Of(box.imgProgressValue->gameObject())->sizeDelta = {maxBarWidth, barHeight};
        Say(box.txtRemainDescription, ValueText::FormatFloat(needed) + "/" + ValueText::FormatFloat(needed));
    } else {
        SharedMenuData::state().previousMenuName = "MissionMenu";
        if (port().openNoCoinWindow) port().openNoCoinWindow();
    }
}

void MissionMenu::btnBack_Click() {
    if (auto& b = GameManager::state().blockClickManager) b->StartBlockClick_WithTime(0.2f);
    // Without a tab bar, or with no toggle connected, the menu closes as if in play mode, which
    // makes PauseGameMenu the top menu.
    if (port().tabBarPresent && port().tabBarPresent() && port().toggleMissionTab) port().toggleMissionTab();
    else CloseWindow(true);
}

void MissionMenu::CloseWindow(bool isInPlayMode) { StartCoroutine(CloseMissionBox(isInPlayMode)); }

engine::Routine MissionMenu::CloseMissionBox(bool isInPlayMode) {
    if (auto& b = GameManager::state().blockClickManager) b->StartBlockClick_WithTime(0.2f);
    SharedMenuData::state().topMenuName = isInPlayMode ? "PauseGameMenu" : "MainMenu";
    if (missionAnim) missionAnim->SetTrigger("close");
    // Leaves the close animation time to play before its scene goes. The factor cancels the time
    // scale: at 0.5 the wait is 0.075 game seconds, still 0.15 real ones.
    co_await engine::WaitForSeconds{0.15 * engine::Time::timeScale};
    engine::SceneManager::UnloadSceneAsync("MissionMenu");
}
