// The driving lessons raced headless on the manual clock: each lesson's condition as a driver
// meets it, the chain through the camera views, the high-speed slow-down and the pass close to
// traffic, then the closing (the display taken away, the car stopped in the middle lanes), the
// closing panel and the profile editor that ends the first-run tutorial.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/garage/InGameTutorial.h"
#include "game/race/LevelController.h"
#include "game/social/EditProfile.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/TouchUserController.h"
#include "tests/support/SimulatedRace.h"

namespace {

using Type = InGameTutorial::TrainingType;
using engine::KeyCode;

class DrivingLessonsTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        db->InsertCar(21, "Pride", "Lesson", "false", "false");
        using testdb::Plain;
        db->Insert("E", {21LL, 21LL, 7LL, Plain("Pride Lesson Tire1"), Plain("-"), Plain("true"), Plain("true")});
        db->Insert("F", {21LL, 21LL, 0LL, Plain("Pride Lesson Spoiler1"), Plain("-"), Plain("true"), Plain("true")});
        db->Insert("D", {21LL, 21LL, 3LL, Plain("none"), Plain("-"), Plain("true"), Plain("true"), Plain("False"), Plain("0")});
    }
    // The lessons' race, as the command line's "--race tutorial" starts it.
    void StartLessons() {
        StartRace(Mode::tutorial, Direction::twoWay);
        for (int i = 0; i < 600 && !Lessons(); ++i) Step();
        ASSERT_TRUE(Lessons());
        for (int i = 0; i < 600 && !Lessons()->inited; ++i) Step();
        ASSERT_TRUE(Lessons()->inited);
        ASSERT_TRUE(Lessons()->driveTrain);
    }
    InGameTutorial* Lessons() { return engine::GameObject::FindObjectOfType<InGameTutorial>(); }
    CarDriveTrain* Car() { return Lessons()->driveTrain.get(); }
    float Kmh() { return Car()->GetSpeed() * 3.6f; }
    Type Running() { return Lessons()->trainType; }
    bool Showing(Type t) {
        const int i = Lessons()->GetTrain(t);
        return i >= 0 && Lessons()->trains[static_cast<std::size_t>(i)].gameObject->activeSelf();
    }
    std::string Text(Type t) {
        return Lessons()->trains[static_cast<std::size_t>(Lessons()->GetTrain(t))].description->persianText;
    }
    // Holds the keys for `seconds` of game time.
    void Hold(std::initializer_list<KeyCode> keys, double seconds) {
        Keys(keys);
        for (int i = 0; i < seconds * 60; ++i) Step();
        Keys({});
    }
    static void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : {KeyCode::UpArrow, KeyCode::Space, KeyCode::LeftArrow, KeyCode::RightArrow})
            engine::Input::SetKey(k, std::find(keys.begin(), keys.end(), k) != keys.end());
    }
    // Frames with the keys until `done`, at most `seconds`.
    template <class Fn>
    bool Until(std::initializer_list<KeyCode> keys, Fn done, double seconds) {
        Keys(keys);
        for (int i = 0; i < seconds * 60 && !done(); ++i) Step();
        Keys({});
        return done();
    }
    // Waits for the running lesson to give way to `next` (its tick and close).
    bool ReachLesson(Type next) {
        return Until({}, [&] { return Running() == next && Showing(next); }, 6);
    }
};

TEST_F(DrivingLessonsTest, TheLessonsChainFromTheGasToTheProfileEditor) {
    StartLessons();
    EXPECT_EQ(OpponentCreator::instace()->maxOpponentNo, 0);  // an empty road
    ASSERT_TRUE(Until({}, [&] { return Showing(Type::Gas); }, 1));
    // Gas: the held time adds up over presses; two presses of 1.1 s pass once past 17 m/s.
    Hold({KeyCode::UpArrow}, 1.1);
    Hold({}, 0.5);
    EXPECT_EQ(Running(), Type::Gas);
    EXPECT_FALSE(Lessons()->isTrainCompleted);
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Lessons()->isTrainCompleted; }, 3));
    EXPECT_GT(Lessons()->gasTime, 2);
    EXPECT_GT(Car()->GetSpeed(), 17);
    ASSERT_TRUE(ReachLesson(Type::Brake));

    // Brake: not passed at 12 m/s, only below 10 with the brake held over 0.5 s in all.
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Car()->GetSpeed() > 20; }, 5));
    ASSERT_TRUE(Until({KeyCode::Space}, [&] { return Car()->GetSpeed() < 12; }, 6));
    EXPECT_GT(Lessons()->brakeTime, 0.5f);
    EXPECT_FALSE(Lessons()->isTrainCompleted) << "passed at " << Car()->GetSpeed() << " m/s";
    ASSERT_TRUE(Until({KeyCode::Space}, [&] { return Lessons()->isTrainCompleted; }, 3));
    EXPECT_LT(Car()->GetSpeed(), 10);
    ASSERT_TRUE(ReachLesson(Type::Steering));

    // Steering: the car starts on the right-hand side, so it is sent left first, then right.
    EXPECT_FALSE(Lessons()->isRightDirection);
    EXPECT_EQ(Text(Type::Steering), InGameTutorial::SteeringText(false));
    ASSERT_TRUE(Until({KeyCode::UpArrow, KeyCode::LeftArrow}, [&] { return Lessons()->steerNo == 1; }, 6));
    EXPECT_LE(PlayerScore::CalculateLineNumber(PlayerScore::instance()->CalculateOrginalLineNumber()), 1);
    EXPECT_EQ(Car()->steerDisable, CarDriveTrain::SteerDisable::right);
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return !Lessons()->isTrainCompleted && Showing(Type::Steering); }, 5));
    EXPECT_TRUE(Lessons()->isRightDirection);
    EXPECT_EQ(Text(Type::Steering), InGameTutorial::SteeringText(true));
    ASSERT_TRUE(Until({KeyCode::UpArrow, KeyCode::RightArrow}, [&] { return Lessons()->steerNo == 2; }, 6));
    EXPECT_GE(PlayerScore::instance()->CalculateOrginalLineNumber(), 1.86f);
    EXPECT_EQ(Car()->steerDisable, CarDriveTrain::SteerDisable::none);
    ASSERT_TRUE(ReachLesson(Type::ChangeView));

    // The camera views: into the driver's seat, then back out; the button is covered after.
    LevelController* level = LevelController::instance().get();
    ASSERT_EQ(level->carView, LevelController::CarView::thirdPerson);
    EXPECT_EQ(Lessons()->changeViewNo, 1);
    level->ChangeView();
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Lessons()->changeViewNo == 2 && Showing(Type::ChangeView) && !Lessons()->isTrainCompleted; }, 6))
        << Lessons()->changeViewNo << " view " << static_cast<int>(level->carView) << " running " << static_cast<int>(Running())
        << " completed " << Lessons()->isTrainCompleted;
    EXPECT_EQ(Text(Type::ChangeView), InGameTutorial::kBackToOutsideViewText);
    EXPECT_FALSE(Lessons()->blockChangeView->activeSelf());
    level->ChangeView();
    Step(2);
    EXPECT_TRUE(Lessons()->blockChangeView->activeSelf());

    // High speed: entered above 80 km/h, the car is first slowed to 70 without the player.
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Running() == Type::HighSpeed; }, 6));
    ASSERT_GT(Kmh(), 80) << "the test drives into the lesson fast";
    auto* touch = Car()->transform().root()->GetComponent<TouchUserController>();
    Step(2);
    EXPECT_FALSE(touch->enabled());
    EXPECT_FALSE(Showing(Type::HighSpeed));
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Showing(Type::HighSpeed); }, 8));
    EXPECT_LE(Kmh(), 70.5f);
    EXPECT_TRUE(touch->enabled());
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Lessons()->isTrainCompleted; }, 20));
    EXPECT_GT(Kmh(), 100);

    // The pass close to traffic: traffic comes on for it.
    ASSERT_TRUE(ReachLesson(Type::NearMiss));
    EXPECT_EQ(OpponentCreator::instace()->maxOpponentNo, 5);
    bool passed = false;
    for (int i = 0; i < 60 * 60 && !passed; ++i) {
        Drive(Style::passTraffic);
        // Close beside the traffic rather than round it: the driver keeps to the lane centres.
        Step();
        passed = Lessons()->isTrainCompleted;
    }
    Keys({});
    ASSERT_TRUE(passed) << "no pass close to traffic in a minute";
    EXPECT_GE(Lessons()->lessonNearMisses(), 1);

    // The closing: the traffic drains, the display goes, the car stops in the middle lanes.
    ASSERT_TRUE(Until({}, [&] { return Running() == Type::TrainingFinished; }, 6));
    Step(2);
    EXPECT_EQ(OpponentCreator::instace()->maxOpponentNo, 0);
    // The player drives on while the last traffic cars are passed.
    for (int i = 0; i < 120 * 60 && SceneOpen("InGameMenu-day"); ++i) {
        Drive(Style::passTraffic);
        Step();
    }
    Keys({});
    ASSERT_FALSE(SceneOpen("InGameMenu-day")) << OpponentCreator::instace()->GetActiveOpponenetNo() << " traffic cars, z "
                                               << Car()->transform().position().z << " completed " << Lessons()->isTrainCompleted
                                               << " game running " << StaticValues::isGameRunning;
    EXPECT_EQ(OpponentCreator::instace()->GetActiveOpponenetNo(), 0);
    ASSERT_TRUE(Until({}, [&] { return Car()->GetSpeed() < 0.06f; }, 30));
    const float lane = PlayerScore::instance()->CalculateOrginalLineNumber();
    EXPECT_GE(lane, 1.2f);
    EXPECT_LE(lane, 1.95f);
    ASSERT_TRUE(Until({}, [&] { return Lessons()->closingPanelShown(); }, 5));
    Lessons()->btnOK_Click();
    ASSERT_TRUE(Until({}, [] { return engine::GameObject::FindObjectOfType<EditProfile>() != nullptr; }, 2));
    EditProfile* editor = engine::GameObject::FindObjectOfType<EditProfile>();
    EXPECT_FALSE(editor->closeButton->gameObject()->activeSelf());  // the first-run form
    editor->insertName->setText("Rahnavard");
    editor->SubmitBtn_Clicked();
    ASSERT_TRUE(Until({}, [] { return StaticValues::tutorialCompleted; }, 2));
    EXPECT_EQ(Stored("m2"), "True");
}

TEST_F(DrivingLessonsTest, WithoutTheChainAnyPassedLessonLeadsToTheClosing) {
    StartLessons();
    Lessons()->autoTraining = false;
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Lessons()->isTrainCompleted; }, 6));
    ASSERT_TRUE(Until({}, [&] { return Running() != Type::Gas; }, 4));
    EXPECT_EQ(Running(), Type::TrainingFinished);
}

TEST_F(DrivingLessonsTest, ACarOnTheLeftIsSentRightFirst) {
    StartLessons();
    // Straight to the steering lesson, from the left-hand lanes.
    Car()->transform().root()->transform().setPosition({2.3f + 3 * 0.5f, Car()->transform().position().y,
                                                         Car()->transform().position().z});
    Lessons()->trainType = Type::Steering;
    ASSERT_TRUE(Until({KeyCode::UpArrow}, [&] { return Showing(Type::Steering); }, 6));
    EXPECT_TRUE(Lessons()->isRightDirection);
    EXPECT_EQ(Text(Type::Steering), InGameTutorial::SteeringText(true));
}

}  // namespace
