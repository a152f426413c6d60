#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

class CareerBase;
class CareerDetailPosCorrection;

// The career map: the stages and their pins on a map seen through its own camera. A tap on a
// pin selects its stage and shows its details; the start button races it.
class CareerMenu : public BaseMenu {
    ENGINE_COMPONENT(CareerMenu)
public:
    static engine::Ref<CareerMenu>& instance() { return GameContext::Current().Instance<CareerMenu>(); }

    engine::Ref<engine::Camera> careerCamera;
    engine::Ref<engine::Transform> careerDetailPanel;
    int layerMask = -1;
    engine::Ref<engine::GameObject> leftPanel;
    engine::Ref<PersianText> txtCoinPrize, txtKeyPrize, txtCareerDesc, txtBonusText, txtLevel, txtHighScore,
        txtRecomendedPower, carName, txtCarPower, txtGameModeDirection, txtMapName, txtLightName;
    engine::Ref<engine::GameObject> bonusDeactive, carLogo, gameModeDirectionObject, imgOneWayDirection,
        imgTwoWayDirection, map_light_parent, map1Icon, map2Icon, map3Icon, map4Icon, dayIcon, nightIcon;
    engine::Ref<engine::GameObject> playButton_EasyMode, playButton_HardMode, playButton_LockMode;
    engine::Ref<engine::GameObject> btnPlay_EasyMode, btnPlay_HardMode;
    // The stages' parent (`careers`), shown while the map is open.
    engine::Ref<engine::GameObject> careers;

    float cameraMoveSpeed = 0.05f;
    engine::Ref<CareerDetailPosCorrection> lastPosCorrector;
    engine::Ref<CareerBase> selectedCareer;
    bool lockClick = false;
    engine::Vector2 beganTouchPos;
    float beganTime = 0;
    bool touchBegan = false;
    int beganFingerId = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CloseMenu() override { btnBack_Click(); }

    void btnStart_Click();
    void btnBack_Click();
    void btnUpgradeCar_Click();
    // The next step of the race set-up from the mode menu: the career map for a career, the map
    // menu otherwise; with `forward` false, back to the main menu and its tab bar. Once a visit.
    void btnNextStep_Click(bool forward = true);
    void SetSelectedCareer(CareerBase* career);
    // A tap at a screen point (pixels from the bottom left): the pin under it, if any, selects
    // its stage.
    void TapAt(const engine::Vector2& screen);

    // What the career map asks of the garage, a later layer: its orbit camera switched on or
    // off, the garage background image shown, and the garage's car banner shown (the map
    // hides it while it is open: the banner stands over the showroom, which the map's own
    // view replaces). Until the garage connects them nothing happens (no garage is there).
    struct Port {
        std::function<void(bool)> setOrbitCameraEnabled;
        std::function<void(bool)> setBackgroundImage;
        std::function<void(bool)> setGarageBanner;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    engine::Routine SelectionRoutine(engine::Ref<CareerBase> career);
    engine::Routine MoveCamera(engine::Ref<CareerBase> career);
    engine::Routine StartRoutine();
    engine::Routine NextStepRoutine(bool forward);
    void ShowDetails(CareerBase& career);
    void Leave(const std::string& next);
};
