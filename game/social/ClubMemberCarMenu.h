#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/Car.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"

class CameraManager;
class CameraRotate;
class ScreenShot;
class UpgradeMenuPanel;

// Another player's cars in the garage showroom, over the club hub: rebuilt from their car
// descriptors, one at a time on the turntable, with their statistics, browsing, a free orbiting
// camera and a screenshot share. Opened from a member's profile (all the member's cars) or from
// a car-image chat message (that one car, in the message's camera pose, without the panel).
class ClubMemberCarMenu : public BaseMenu {
    ENGINE_COMPONENT(ClubMemberCarMenu)
public:
    enum class OpenState { ComeFor3DCarView = 0, ComeForViewUserCar = 1, ComeForTakeChatImage = 2 };

    // How the next screen opens; kept for the game's run.
    struct State {
        bool comeFor3DView = false;
        OpenState openState = OpenState::ComeForViewUserCar;
    };
    static State& state() { return GameContext::Current().State<State>(); }
    static engine::Ref<ClubMemberCarMenu>& instance() {
        return GameContext::Current().Instance<ClubMemberCarMenu>();
    }

    static constexpr const char* kSceneName = "ClubMemberCarMenu";

    engine::Ref<engine::GameObject> changeCameraObject;
    engine::Ref<engine::GameObject> previousCarBtn, nextCarBtn;
    engine::Ref<engine::Animator> previousCarAnim, nextCarAnim;
    engine::Ref<engine::Animator> carStatAnim;
    // The statistics panel (the car's figures against what full upgrades make of them) and the
    // car's name over it.
    engine::Ref<UpgradeMenuPanel> carStatPanel;
    engine::Ref<engine::Text> txtCarName;
    engine::Ref<engine::GameObject> mainMenu, freeCameraMenu, freeCameraLogo;
    engine::Ref<engine::Animator> freeCameraAnim;
    engine::Ref<engine::GameObject> btnShareObject;
    engine::Ref<ScreenShot> screenShot;
    engine::Ref<engine::GameObject> cannotConnectPanel;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<CameraRotate> camRotate;

    bool isMenuClosed = false;
    std::vector<Car> cars;
    engine::Ref<engine::GameObject> selectedCar;
    int selectedCarIndex = 0;
    bool captureScreenCompleted = true;

    // The arrows' hidden state and the free-camera panel's two states.
    static constexpr const char* kArrowOut = "btnChangeCarFadeOut";
    static constexpr const char* kFreeCameraIn = "MainMenu_FreeCamera_FadeIn";
    static constexpr const char* kFreeCameraOut = "MainMenu_FreeCamera_FadeOut";

    void Start() override;
    void SetMenu() override {}
    void CloseMenu() override;

    // The cars of a text of descriptors joined by U+2194: those that read, in their garage order
    // (stable), the first one selected. Pieces that do not read are skipped.
    static std::vector<Car> LoadClubMemberCars(const std::string& carsDetail);

    // Opening, as the callers do it: hides the player's garage car, switches the garage camera
    // on, notes how the screen opens and loads it over the hub.
    static void Open(OpenState how);

    void SetCameraRote(float x, float y, float z);
    engine::Routine SetCameraRoteHandler(float x, float y, float z);

    void NextBtn_Clicked();
    void PreviousBtn_Clicked();
    void ChangeMenuToShowMenu();
    void ChangeMenuState(bool force);
    void btnCaptureScreen_Click();
    void btnCannotConnect_OK_Click();

    bool Is3DView() const { return state().comeFor3DView; }

private:
    engine::Routine StartHandler();
    engine::Routine CloseMenuHandler();
    engine::Routine MenuChanger(engine::Coroutine previous);
    engine::Routine ShowMenu(bool hideFreeCamera);
    engine::Routine HideMenu(bool complete, bool keepCameraLockAfterHideMenu, bool showFreeCamera, bool immidiate);
    engine::Routine CaptureScreenHandler();
    void Browse(int step);
    void BuildShownCar();
    void SetCenterMenu();
    void FillStatistics(const Car& car);
    void LookAtCarBody();
    static void HideArrow(const engine::Ref<engine::GameObject>& arrow, const engine::Ref<engine::Animator>& anim);

    engine::Coroutine showMenuRoutin, hideMenuRoutin, changeMenuHandler;
    bool closing_ = false;
};
