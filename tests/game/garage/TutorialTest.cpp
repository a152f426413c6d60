// The menu tutorials: which pack shows by the stored progress and the career, the steps
// pressing the garage's real buttons through the event system from the main menu into the
// first race, the window queue and the back key held while a step shows, a step whose button
// is gone, and the club tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "game/career/CareerMenu.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/StaticValues.h"
#include "game/garage/Level5_ClubTutorial.h"
#include "game/garage/SelectGameMode.h"
#include "game/garage/TP2_T1_TouchOnCar.h"
#include "game/garage/TP2_T2_FreeCamera.h"
#include "game/garage/TP3_T1_StartGame.h"
#include "game/garage/TP3_T2_ClickOnCareer.h"
#include "game/garage/TP3_T3_ClickOnNextStep.h"
#include "game/garage/TP3_T4_CareerDescription.h"
#include "game/garage/TP4_T1_ChooseController.h"
#include "game/economy/MenuServices.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/IngameMenu.h"
#include "game/social/EditProfile.h"
#include "game/garage/TP5_T1_EditProfile.h"
#include "tests/support/TutorialFixture.h"

namespace {

// A step that notes the stored pack progress when it is made.
class ProbeStep : public engine::Behaviour {
    ENGINE_COMPONENT(ProbeStep)
public:
    void Awake() override { seen().push_back(ExecDbQuery::GetString("G", "m18", "<none>")); }
    static std::vector<std::string>& seen() {
        static std::vector<std::string> s;
        return s;
    }
};

class TutorialTest : public TutorialFixture {
protected:
    // The step's own button lies exactly over the real one it stands for.
    template <class Step>
    void ExpectOver(const std::string& real) {
        engine::GameObject* step = StepObject<Step>();
        ASSERT_TRUE(step);
        engine::Transform* own = step->transform().Find("Panel/btnTutorial");
        engine::GameObject* target = engine::GameObject::Find(real);
        ASSERT_TRUE(own && target) << real;
        const engine::Rect a = engine::RectTransform::Of(own->gameObject())->worldRect();
        const engine::Rect b = engine::RectTransform::Of(target)->worldRect();
        EXPECT_NEAR(a.x, b.x, 1) << real;
        EXPECT_NEAR(a.y, b.y, 1) << real;
        EXPECT_NEAR(a.width, b.width, 1) << real;
        EXPECT_NEAR(a.height, b.height, 1) << real;
    }
    std::string Made() {
        engine::GameObject* step = Tutorials()->currentStep();
        return step ? step->name : "";
    }
    int Live(const std::string& name) {
        int n = 0;
        for (auto* go : engine::detail::LiveObjects())
            if (go->name == name && !go->IsDestroyed()) ++n;
        return n;
    }
};

TEST_F(TutorialTest, TheNextPackFollowsTheStoredProgressAndWaitsForItsCareerStage) {
    struct Case {
        int completed, career;
        const char* shown;
    } cases[] = {
        {0, 0, "TP2_T1_TouchOnCar(Clone)"},  // a new player: the free camera first
        {1, 0, "TP3_T1_StartGame(Clone)"},
        {2, 0, ""},  // the missions wait for the first stage won
        {2, 1, "TP4_T1_Mission(Clone)"},
        {3, 1, ""},  // the profile waits for stage 2
        {3, 4, "TP5_T1_EditProfile(Clone)"},
        {4, 9, ""},  // every pack done
        {-1, 0, "TP1_T1_Welcome(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " done, stage " + std::to_string(c.career));
        StaticValues::lastCompletedTutorialPack = c.completed;
        StaticValues::careerNumber = c.career;
        Tutorials()->tutorialIndex = 0;
        EXPECT_EQ(Tutorials()->ExistAnotherTutorial(), c.completed < 4);
        Tutorials()->CheckForNextTutorial();
        EXPECT_EQ(Made(), c.shown);
        // Asked again while it waits (the finish board asks after every stage), no second copy.
        Tutorials()->CheckForNextTutorial();
        if (engine::GameObject* step = Tutorials()->currentStep()) {
            EXPECT_EQ(Live(step->name), 1);
            engine::Object::DestroyImmediate(step);
        }
    }
    // The finish board asks after a won stage, the level-up window after a new level.
    StaticValues::lastCompletedTutorialPack = 2;
    StaticValues::careerNumber = 1;
    ASSERT_TRUE(FinishGameBoard::port().checkForNextTutorial);
    FinishGameBoard::port().checkForNextTutorial();
    EXPECT_EQ(Made(), "TP4_T1_Mission(Clone)");
    engine::Object::DestroyImmediate(Tutorials()->currentStep());
    SetLevel(5, 0);
    ASSERT_TRUE(MenuServices::port().checkForLevelBasedTutorial);
    MenuServices::port().checkForLevelBasedTutorial();
    ASSERT_TRUE(Tutorials()->levelBasedStep());
    EXPECT_EQ(Tutorials()->levelBasedStep()->name, "Level5_ClubTutorial(Clone)");
    engine::Object::DestroyImmediate(Tutorials()->levelBasedStep());
    // A negative level never shows, however far the career is.
    Tutorials()->tutorialPacks[3].level = -1;
    StaticValues::lastCompletedTutorialPack = 2;
    StaticValues::careerNumber = 99;
    Tutorials()->CheckForNextTutorial();
    EXPECT_EQ(Made(), "");
}

TEST_F(TutorialTest, APackIsStoredBeforeTheNextBeginsAndACutShortPackStartsAgain) {
    engine::Prefabs::Register("ProbeStep", [](engine::GameObject& root) { root.AddComponent<ProbeStep>(); });
    ProbeStep::seen().clear();
    TutorialManager* t = Tutorials();
    t->tutorialPacks = {{"A", 0, {"ProbeStep", "ProbeStep"}}, {"B", 0, {"ProbeStep"}}, {"C", 3, {"ProbeStep"}}};
    StaticValues::lastCompletedTutorialPack = -1;
    StaticValues::careerNumber = 0;
    t->CheckForNextTutorial();
    t->isTutorialActived = true;
    t->SetTutorialFinished();
    EXPECT_FALSE(t->isTutorialActived);
    EXPECT_EQ(t->tutorialIndex, 1);
    t->SetTutorialFinished();  // A's last step: A is stored, then B's first step is made
    ASSERT_EQ(ProbeStep::seen().size(), 3u);
    EXPECT_EQ(ProbeStep::seen()[2], "0");
    EXPECT_EQ(StaticValues::lastCompletedTutorialPack, 0);
    EXPECT_EQ(t->tutorialIndex, 0);
    // B done: C waits for stage 3, nothing is made until the board asks after that race.
    t->SetTutorialFinished();
    EXPECT_EQ(Stored("m18"), "1");
    EXPECT_EQ(ProbeStep::seen().size(), 3u);
    t->CheckForNextTutorial();
    EXPECT_EQ(ProbeStep::seen().size(), 3u);
    StaticValues::careerNumber = 3;
    t->CheckForNextTutorial();
    EXPECT_EQ(ProbeStep::seen().size(), 4u);
    // C done: every pack is done, and nothing more comes.
    t->SetTutorialFinished();
    EXPECT_EQ(Stored("m18"), "2");
    t->CheckForNextTutorial();
    EXPECT_EQ(ProbeStep::seen().size(), 4u);

    // A restart in the middle of a pack: the step counter is not stored, so the pack's first
    // step comes again.
    StaticValues::lastCompletedTutorialPack = 0;
    t->tutorialPacks = {{"A", 0, {"ProbeStep"}}, {"B", 0, {"TP2_T1_TouchOnCar", "TP2_T2_FreeCamera"}}};
    t->tutorialIndex = 0;
    t->CheckForNextTutorial();
    t->SetTutorialFinished();
    EXPECT_EQ(Made(), "TP2_T2_FreeCamera(Clone)");
    engine::GameObject* fresh = engine::GameObject::Create("GameManager2");
    TutorialScenes::AddServices(fresh);
    TutorialManager* again = fresh->GetComponentInChildren<TutorialManager>();
    again->CheckForNextTutorial();
    ASSERT_TRUE(again->currentStep());
    EXPECT_EQ(again->currentStep()->name, "TP2_T1_TouchOnCar(Clone)");
}

TEST_F(TutorialTest, TheStepsPressTheRealButtonsFromTheMainMenuIntoTheFirstRace) {
    StaticValues::lastCompletedTutorialPack = 1;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    ASSERT_TRUE(WaitFor([] { return StepObject<TP3_T1_StartGame>() != nullptr; }, 1));
    Step(20);
    EXPECT_TRUE(StepActive());
    ExpectOver<TP3_T1_StartGame>("MainMenu/Panels/DownMenu/btnStart");
    ClickStep<TP3_T1_StartGame>("Panel/btnTutorial");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("SelectGameModeMenu") && SelectGameMode::instance(); }, 3));
    EXPECT_FALSE(SceneOpen("MainMenu"));
    // The career tile's step waited hidden under the manager and shows over the mode menu.
    ASSERT_TRUE(WaitFor([] { return StepObject<TP3_T2_ClickOnCareer>() && StepObject<TP3_T2_ClickOnCareer>()->transform().Find("Panel")->gameObject()->activeSelf(); }, 2));
    EXPECT_EQ(StepObject<TP3_T2_ClickOnCareer>()->transform().parent(), &Tutorials()->transform());
    EXPECT_TRUE(StepActive());
    Step(20);
    ExpectOver<TP3_T2_ClickOnCareer>("SelectGameModeMenu/CareerParent/btnGameMode");
    ClickStep<TP3_T2_ClickOnCareer>("Panel/btnTutorial");
    EXPECT_EQ(SelectGameMode::instance()->lastGameMode, StaticValues::GameMode::career);
    ASSERT_TRUE(WaitFor([] { return StepObject<TP3_T3_ClickOnNextStep>() != nullptr; }, 1));
    Step(20);
    ExpectOver<TP3_T3_ClickOnNextStep>("SelectGameModeMenu/btnNextStep");
    ClickStep<TP3_T3_ClickOnNextStep>("Panel/btnTutorial");
    ASSERT_TRUE(WaitFor([] { return CareerMenu::instance().get() != nullptr; }, 3));
    // The career map explained, then its start pressed.
    ASSERT_TRUE(WaitFor([] { return StepObject<TP3_T4_CareerDescription>() && StepObject<TP3_T4_CareerDescription>()->transform().Find("Panel")->gameObject()->activeSelf(); }, 2));
    Step(30);
    ClickStep<TP3_T4_CareerDescription>("Panel/Window/btnOK");
    ASSERT_TRUE(WaitFor([] { return StepObject<TP3_T3_ClickOnNextStep>() != nullptr; }, 1));
    Step(30);
    ExpectOver<TP3_T3_ClickOnNextStep>("CareerMenu/btnPlay_EasyMode");
    ClickStep<TP3_T3_ClickOnNextStep>("Panel/btnTutorial");
    // The race: once its display is up the controls step holds it still.
    ASSERT_TRUE(WaitFor([] { return IngameMenu::instance().get() != nullptr; }, 10));
    EXPECT_EQ(StaticValues::gameMode, StaticValues::GameMode::career);
    ASSERT_TRUE(WaitFor([] { return engine::Time::timeScale < 0.001; }, 3));
    ASSERT_TRUE(StepObject<TP4_T1_ChooseController>());
    EXPECT_TRUE(StepActive());
    auto* choose = StepObject<TP4_T1_ChooseController>()->GetComponent<TP4_T1_ChooseController>();
    EXPECT_TRUE(choose->touchBorder->activeSelf());  // the stored type, touch
    ClickStep<TP4_T1_ChooseController>("Panel/Window/btnTilt/btnControlType");
    EXPECT_TRUE(choose->tiltBorder->activeSelf());
    EXPECT_FALSE(choose->touchBorder->activeSelf());
    EXPECT_EQ(StaticValues::controlType, Setting::ControlType::tilt);
    EXPECT_EQ(Stored("m3"), "0");
    ClickStep<TP4_T1_ChooseController>("Panel/Window/btnOk");
    EXPECT_FALSE(StepActive());
    EXPECT_EQ(Stored("m18"), "2");
    ASSERT_TRUE(WaitFor([] { return engine::Time::timeScale == 1; }, 5));
}

TEST_F(TutorialTest, WhileAStepShowsTheBackKeyClosesNothingAndWindowsWait) {
    StaticValues::lastCompletedTutorialPack = 0;
    Tutorials()->tutorialPacks[2].level = 3;  // the next pack waits for the career
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return StepObject<TP2_T1_TouchOnCar>() != nullptr; }, 2));
    Step(30);
    ASSERT_TRUE(StepActive());
    WindowManager* windows = GameManager::state().windowManager.get();
    windows->ShowWindow(engine::Prefabs::Get("NotificationWindow"));
    Step(5);
    EXPECT_FALSE(windows->window) << "a window showed over a tutorial step";
    PressBack();  // over the main menu it would ask to leave the game
    EXPECT_EQ(windows->windowQueue.size(), 1u);
    EXPECT_TRUE(Shown("MainMenu/Panels"));
    // The player does what the steps say: the free camera, then back to the menu.
    Click("MainMenu/Panels/btnFreeCamera");
    ASSERT_TRUE(WaitFor([] { return StepObject<TP2_T2_FreeCamera>() != nullptr; }, 2));
    Step(2);
    EXPECT_TRUE(StepActive());
    PressBack();  // the free camera stays
    EXPECT_TRUE(MainMenu::instance()->isMenuClosed);
    Step(70);
    Click("MainMenu/FreeCameraMenu/btnBack");
    ASSERT_TRUE(WaitFor([] { return StepObject<TP2_T2_FreeCamera>() == nullptr; }, 2));
    EXPECT_FALSE(StepActive());
    EXPECT_EQ(Stored("m18"), "1");
    // No step on screen: the window comes out.
    ASSERT_TRUE(WaitFor([windows] { return windows->window.get() != nullptr; }, 1));
}

TEST_F(TutorialTest, AStepWhoseButtonIsGoneIsSkippedAndLocksNothing) {
    StaticValues::lastCompletedTutorialPack = 4;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    // The car on show is not the player's: the start button is hidden.
    Step(30);
    Click("MainMenu/Panels/btnNextCar");
    // The start button shrinks away before it is switched off.
    ASSERT_TRUE(WaitFor([this] { return !Shown("MainMenu/Panels/DownMenu/btnStart"); }, 2));
    StaticValues::lastCompletedTutorialPack = 1;
    Tutorials()->CheckForNextTutorial();
    ASSERT_TRUE(WaitFor([this] { return Tutorials()->tutorialIndex == 1; }, 2));
    EXPECT_FALSE(StepActive());
    EXPECT_EQ(StepObject<TP3_T1_StartGame>(), nullptr);
    EXPECT_NE(log_.find("TP3_T1_StartGame(Clone) skipped"), std::string::npos) << log_;
    // The pack goes on: the next step waits, hidden, for the mode menu.
    ASSERT_TRUE(StepObject<TP3_T2_ClickOnCareer>());
    EXPECT_FALSE(StepObject<TP3_T2_ClickOnCareer>()->transform().Find("Panel")->gameObject()->activeSelf());
}

TEST_F(TutorialTest, TheClubTutorialShowsOnceOnlyOverAFreeMainMenu) {
    StaticValues::lastCompletedTutorialPack = 4;  // every menu pack done
    SetLevel(4, 0);
    Tutorials()->CheckForLevelBasedTutorial();
    EXPECT_EQ(Tutorials()->levelBasedStep(), nullptr) << "made at level 4";
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    // A window is on screen when the player reaches level 5.
    WindowManager* windows = GameManager::state().windowManager.get();
    windows->ShowWindow(engine::Prefabs::Get("NotificationWindow"));
    Step(2);
    ASSERT_TRUE(windows->window);
    SetLevel(5, 0);
    Tutorials()->CheckForLevelBasedTutorial();
    ASSERT_TRUE(Tutorials()->levelBasedStep());
    auto* club = Tutorials()->levelBasedStep()->GetComponent<Level5_ClubTutorial>();
    // A level-up while it waits makes no second one.
    Tutorials()->CheckForLevelBasedTutorial();
    Step(10);
    EXPECT_EQ(Live("Level5_ClubTutorial(Clone)"), 1);
    EXPECT_FALSE(club->rootObject->activeSelf()) << "shown over a window";
    // The window goes, but the player has left the main menu meanwhile: still hidden.
    SceneManagerPro::UnloadScene("MainMenu");
    Step(30);
    engine::Object::Destroy(windows->window.get());
    Step(30);
    ASSERT_FALSE(MainMenu::instance());
    EXPECT_FALSE(club->rootObject->activeSelf()) << "shown away from the main menu";
    SceneManagerPro::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(WaitFor([club] { return club->rootObject->activeSelf(); }, 2));
    EXPECT_TRUE(StepActive());
    Step(30);
    // The club hub, opened by its scene name (a stand-in where the build has none yet).
    if (!engine::SceneCatalog::Has("ClubMenu"))
        engine::SceneCatalog::Register("ClubMenu", [](engine::Scene&) { engine::GameObject::Create("ClubHubStandIn"); });
    ClickStep<Level5_ClubTutorial>("RootObject/Window/btnClub");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("ClubMenu"); }, 2));
    EXPECT_FALSE(SceneOpen("MainMenu"));
    EXPECT_FALSE(SceneOpen("TopMenu_Buttons"));
    EXPECT_TRUE(StaticValues::clubTutorialViewed);
    EXPECT_EQ(Stored("p3"), "True");
    EXPECT_FALSE(StepActive());
    Step(2);
    EXPECT_EQ(Live("Level5_ClubTutorial(Clone)"), 0);
    Tutorials()->CheckForLevelBasedTutorial();
    EXPECT_EQ(Tutorials()->levelBasedStep(), nullptr) << "made again once seen";
}

TEST_F(TutorialTest, AWaitingClubTutorialSeenMeanwhileGoesWithoutShowing) {
    StaticValues::lastCompletedTutorialPack = 4;
    SetLevel(6, 0);
    Tutorials()->CheckForLevelBasedTutorial();
    ASSERT_TRUE(Tutorials()->levelBasedStep());
    StaticValues::clubTutorialViewed = true;  // the clubs were seen another way meanwhile
    OpenGarage();
    ASSERT_TRUE(WaitFor([this] { return Tutorials()->levelBasedStep() == nullptr; }, 2));
    EXPECT_FALSE(StepActive());
}

TEST_F(TutorialTest, TheProfileStepOpensItsEditorAndEndsWithItsSubmitOrItsClose) {
    StaticValues::careerNumber = 2;
    StaticValues::lastCompletedTutorialPack = 4;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    for (bool submit : {true, false}) {
        SCOPED_TRACE(submit ? "submitted" : "closed");
        StaticValues::lastCompletedTutorialPack = 3;
        Tutorials()->tutorialIndex = 0;
        Tutorials()->CheckForNextTutorial();
        ASSERT_TRUE(WaitFor([] {
            auto* s = StepObject<TP5_T1_EditProfile>();
            return s && s->transform().Find("Panel")->gameObject()->activeSelf();
        }, 2));
        EXPECT_TRUE(StepActive());
        Step(30);
        ClickStep<TP5_T1_EditProfile>("Panel/Window/btnOK");
        ASSERT_TRUE(WaitFor([] { return engine::GameObject::FindObjectOfType<EditProfile>() != nullptr; }, 2));
        EditProfile* editor = engine::GameObject::FindObjectOfType<EditProfile>();
        EXPECT_TRUE(StepActive()) << "the editor is the step's own";
        Step(30);
        if (submit) {
            editor->insertName->setText("Rahnavard");
            Step(2);
            Click(editor->submitBtn->gameObject());
            EXPECT_EQ(StaticValues::username, "Rahnavard");
        } else {
            Click(editor->closeButton->gameObject());
        }
        ASSERT_TRUE(WaitFor([] { return StepObject<TP5_T1_EditProfile>() == nullptr; }, 2));
        EXPECT_FALSE(StepActive());
        EXPECT_EQ(Stored("m18"), "4");
    }
}

}  // namespace

namespace {

// The free-camera step's capture button takes the garage's picture of the showroom: the
// step's panels go while it is taken and come back after it.
TEST_F(TutorialTest, TheFreeCameraStepsCaptureButtonTakesTheGaragesPicture) {
    TutorialScenes::ConnectLayers();
    StaticValues::lastCompletedTutorialPack = 0;
    Tutorials()->tutorialPacks[2].level = 3;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return StepObject<TP2_T1_TouchOnCar>() != nullptr; }, 2));
    Step(30);
    Click("MainMenu/Panels/btnFreeCamera");
    ASSERT_TRUE(WaitFor([] { return StepObject<TP2_T2_FreeCamera>() != nullptr; }, 2));
    Step(70);
    auto* step = StepObject<TP2_T2_FreeCamera>()->GetComponent<TP2_T2_FreeCamera>();
    ASSERT_TRUE(step->captureButton);
    ASSERT_TRUE(step->captureButton->activeSelf()) << "no capture button while the garage can take a picture";
    MainMenu* menu = MainMenu::instance().get();
    ASSERT_NE(menu, nullptr);
    step->btnCapture_Click();
    Step(2);
    EXPECT_FALSE(menu->captureScreenCompleted);
    ASSERT_TRUE(WaitFor([menu] { return menu->captureScreenCompleted; }, 2));
    Step(2);
    EXPECT_TRUE(StepObject<TP2_T2_FreeCamera>() != nullptr) << "the picture ended the step";
    EXPECT_TRUE(!step->topPanel || step->topPanel->activeSelf());
}

}  // namespace

namespace {

// While the first step points at the free camera, the rest of the main menu is veiled: a
// press on the start button opens no mode menu under the step, and the step's own button
// opens the free camera as the real one does.
TEST_F(TutorialTest, TheFreeCameraStepVeilsTheOtherButtons) {
    StaticValues::lastCompletedTutorialPack = 0;
    Tutorials()->tutorialPacks[2].level = 3;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return StepObject<TP2_T1_TouchOnCar>() != nullptr; }, 2));
    Step(30);
    Click("MainMenu/Panels/DownMenu/btnStart");
    Step(30);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("SelectGameModeMenu").isLoaded());
    EXPECT_FALSE(MainMenu::instance()->isMenuClosed);
    EXPECT_TRUE(StepObject<TP2_T1_TouchOnCar>() != nullptr);
    EXPECT_EQ(StepObject<TP2_T2_FreeCamera>(), nullptr);
    Click("MainMenu/Panels/btnFreeCamera");  // lands on the step's button laid over it
    ASSERT_TRUE(WaitFor([] { return StepObject<TP2_T2_FreeCamera>() != nullptr; }, 2));
    EXPECT_TRUE(MainMenu::instance()->isMenuClosed);
}

}  // namespace
