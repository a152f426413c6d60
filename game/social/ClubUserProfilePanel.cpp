/*
 * Shows a club member's profile and opens the viewer for that member's cars. OnEnable sets
 * placeholders, raises the wait panel and requests the profile whose id is in ClubData; OnProfile
 * lowers the panel again and either fills the labels through ShowProfile or brings up the
 * cannot-connect panel. ShowProfile also stores the cars field in ClubData, which the cars button
 * needs before it does anything. Opening the viewer is a timed routine that hides the hub and the
 * top menu at its end.
 */
#include "game/social/ClubUserProfilePanel.h"

#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ValueText.h"
#include "game/economy/MenuServices.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CarGarageMenu.h"
#include "game/garage/TopMenu.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubUserText.h"
#include "game/social/ProfileAvatars.h"

namespace {

void Put(const engine::Ref<PersianText>& t, const std::string& text) { MenuServices::SetText(t, text); }

ClubMenu* Hub() { return ClubMenu::instance().get(); }

}  // namespace

// Text that does not parse counts as 0. A comma goes before a digit when the digits from there to
// the end are a multiple of three: for 1234567 that is at i = 1 and i = 4, giving 1,234,567.
std::string ClubUserProfilePanel::Grouped(const std::string& field) {
    const long long value = ValueText::ParseInt(field).value_or(0);
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void ClubUserProfilePanel::OnEnable() {
    if (CameraManager* cameras = GameManager::state().cameraManager.get()) cameras->SetCameraPosition("MainMenu", false);
    Put(txtUserName, "Loading...");
    // The picture stays invisible until ShowProfile has set the new sprite and restored the alpha,
    // so the previous member's face is not seen meanwhile.
    if (imgUserImage) imgUserImage->color.a = 0;
    for (auto* t : {&txtCarCount, &txtLevel, &txtMissionLevel, &txtCareerLevel, &txtEndlessOneWay, &txtEndlessTwoWay,
                    &txtTimeTrailOneWay, &txtTimeTrailTwoWay, &txtMaxDistance, &txtMaxOvertakeCombo})
        Put(*t, "-");
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(true);
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr || !ClubData::IsId(ClubData::state().userProfileId)) {
        // Going through OnProfile, and not just returning, lowers the wait panel raised above and
        // shows the failure like any other.
        OnProfile(NetResponse<std::string>::Error(net ? "not a member id" : "no server"));
        return;
    }
    // The reply can arrive after this panel was destroyed or hidden. The callback then drops it,
    // so a late answer cannot raise the cannot-connect panel over another screen.
    engine::Ref<ClubUserProfilePanel> self(this);
    net->GetClubUserProfile(ClubData::state().userProfileId, [self](const NetResponse<std::string>& r) {
        if (self && self->gameObject()->activeInHierarchy()) self->OnProfile(r);
    });
}

void ClubUserProfilePanel::OnProfile(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    if (!response.Successful || !ShowProfile(response.Body)) {
        if (response.Successful) engine::Debug::LogWarning("clubs: a member profile of the wrong shape is refused");
        if (hub) hub->SetActive_CannotConnectPanel(true);
    }
}

bool ClubUserProfilePanel::ShowProfile(const std::string& body) {
    const auto f = engine::SplitText(body, ',');
    // The check comes before any label is touched, so a short reply leaves the placeholders
    // standing. The highest index read below is 13, so kFields must not be less than 14.
    if (f.size() < kFields) return false;
    ClubUserText::Show(txtUserName, f[1]);
    if (imgUserImage) {
        imgUserImage->sprite = ProfileAvatars::Find("pp_" + f[2]);
        imgUserImage->color.a = 1;
    }
    Put(txtCarCount, f[3]);
    Put(txtLevel, f[4]);
    const int mission = ValueText::ParseInt(f[5]).value_or(0);
    // The mission is shown one higher than sent, so 5 reads as 6. The largest int is shown
    // unchanged, because adding one would overflow.
    Put(txtMissionLevel, std::to_string(mission == std::numeric_limits<int>::max() ? mission : mission + 1));
    Put(txtCareerLevel, f[6]);
    Put(txtEndlessOneWay, Grouped(f[7]));
    Put(txtEndlessTwoWay, Grouped(f[8]));
    Put(txtTimeTrailOneWay, Grouped(f[9]));
    Put(txtTimeTrailTwoWay, Grouped(f[10]));
    Put(txtMaxOvertakeCombo, Grouped(f[11]));
    Put(txtMaxDistance, Grouped(f[12]));
    ClubData::state().userCarsDetail = f[13];
    lastProfileId = ClubData::state().userProfileId;
    return true;
}

void ClubUserProfilePanel::OnDisable() {
    ClubData::state().comeFromBigImage = false;
    ClubMenu* hub = Hub();
    if (hub == nullptr) return;
    hub->SetActive_WaitPanel(false);
    // The entry, highlight and screen are put away only when the hub has moved on to another
    // screen; with nothing selected, or with this screen still selected, they stay as they are.
    if (hub->selectedItem != ClubMenu::ClubItem::none && hub->selectedItem != ClubMenu::ClubItem::userProfile)
        if (auto* pack = hub->GetItemPack(ClubMenu::ClubItem::userProfile)) {
            MenuServices::SetActive(pack->masterItem, false);
            MenuServices::SetActive(pack->itemHighlight, false);
            MenuServices::SetActive(pack->detailPanel, false);
            hub->RefreshList();
        }
}

void ClubUserProfilePanel::btnClubMemberCars_Click() {
    if (ClubData::state().userCarsDetail.empty() || lockClick) return;
    if (!engine::SceneCatalog::Has(kCarViewerScene)) {
        engine::Debug::LogWarning("clubs: the member car viewer is not in this build");
        return;
    }
    MenuServices::PlayClick1();
    StartCoroutine(OpenCarsRoutine());
}

engine::Routine ClubUserProfilePanel::OpenCarsRoutine() {
    // Set before the first wait, so that further presses are turned away by
    // btnClubMemberCars_Click while the viewer is being opened.
    lockClick = true;
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(true);
    if (engine::GameObject* car = SharedMenuData::state().selectedCar.get()) car->SetActive(false);
    if (CarGarageMenu* garage = CarGarageMenu::instance().get())
        if (garage->camera) garage->camera->SetActive(true);
    // The hook has to run before the viewer scene is loaded, since it prepares how the viewer
    // opens.
    if (ClubMenu::hooks().prepareMemberCarsFromProfile) ClubMenu::hooks().prepareMemberCarsFromProfile();
    // A viewer still closing goes first.
    while (engine::SceneManager::GetSceneByName(kCarViewerScene).isLoaded()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.1};
    SceneManagerPro::LoadSceneAsync(kCarViewerScene, engine::LoadSceneMode::Additive);
    co_await engine::WaitForSeconds{0.4};
    lockClick = false;
    // The hub is looked up again because it may have gone during the waits, which would leave the
    // earlier pointer dangling.
    hub = Hub();
    if (hub) {
        hub->SetActive(false);
        hub->SetActive_WaitPanel(false);
    }
    if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->gameObject()->SetActive(false);
}
