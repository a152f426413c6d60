/*
 * Checks the queues that put windows and mission notices on screen. ShowWindow and ShowMission
 * only add to a queue; the frame update then makes a clone of the next entry when the slot, window
 * or mission, is free. The two slots work apart from each other, and a tutorial step holds back
 * windows but not notices. Destroy takes effect at the end of a frame, so a freed slot is filled
 * one step later. The last test follows the review prompt from the menu into the same queue.
 */
#include "game/ui/WindowManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Prefabs.h"
#include "tests/support/InterfaceFixture.h"

namespace {
// A window template: a marker component that counts live windows made from it.
engine::GameObject* Template(const std::string& name) {
    engine::Prefabs::Register(name, [](engine::GameObject&) {});
    return engine::Prefabs::Get(name);
}
// Counts the objects of this name that are not destroyed. Clones carry "(Clone)" after the
// template's name, so the template itself is not counted.
int Live(const std::string& cloneName) {
    int n = 0;
    for (auto* go : engine::detail::LiveObjects())
        if (go->name == cloneName && !go->IsDestroyed()) ++n;
    return n;
}
}  // namespace

class WindowManagerTest : public InterfaceFixture {};

TEST_F(WindowManagerTest, WindowsComeOneAtATimeAndWaitForATutorialStepWhileNoticesShow) {
    engine::GameObject* prize = Template("PrizeWindowT");
    engine::GameObject* offer = Template("OfferWindowT");
    engine::GameObject* notice = Template("MissionNoticeT");
    windows->missionCompletedWindow = notice;
    std::vector<std::pair<std::string, std::string>> noticeData;
    // Records the texts handed to each notice as it opens, so the size of the list is the number
    // of notices opened so far.
    WindowManager::port().setMissionWindowData = [&](engine::GameObject*, const std::string& d,
                                                     const std::string& h) {
        noticeData.push_back({d, h});
    };

    tutorial = true;
    windows->ShowWindow(prize);
    windows->ShowWindow(offer);
    windows->ShowMission("desc1", "head1");
    windows->ShowMission("desc2", "head2");
    EXPECT_TRUE(windows->ExistWindowInQueue());
    Step();
    EXPECT_EQ(Live("PrizeWindowT(Clone)"), 0);  // held back by the tutorial step
    EXPECT_EQ(Live("MissionNoticeT(Clone)"), 1);  // notices are not
    ASSERT_EQ(noticeData.size(), 1u);
    EXPECT_EQ(noticeData[0], (std::pair<std::string, std::string>{"desc1", "head1"}));
    Step(3);
    EXPECT_EQ(Live("MissionNoticeT(Clone)"), 1);  // one at a time
    engine::Object::Destroy(windows->mission.get());
    Step();  // destroyed at the end of this frame
    Step();
    EXPECT_EQ(noticeData.size(), 2u);

    tutorial = false;
    Step();
    EXPECT_EQ(Live("PrizeWindowT(Clone)"), 1);
    EXPECT_EQ(Live("OfferWindowT(Clone)"), 0);
    // The second window waits for as long as the first is on screen, however many frames pass.
    Step(5);
    EXPECT_EQ(Live("OfferWindowT(Clone)"), 0);
    engine::Object::Destroy(windows->window.get());
    Step();
    EXPECT_EQ(Live("OfferWindowT(Clone)"), 0);  // the slot frees at the end of that frame
    Step();
    EXPECT_EQ(Live("OfferWindowT(Clone)"), 1);
    // The queue is empty by now, but a window on screen still counts; the answer turns false only
    // once that window is gone too.
    EXPECT_TRUE(windows->ExistWindowInQueue());
    engine::Object::Destroy(windows->window.get());
    Step();
    EXPECT_FALSE(windows->ExistWindowInQueue());
}

TEST_F(WindowManagerTest, AQueuedTemplateThatIsGoneShowsNothingAndDoesNotHoldTheQueue) {
    auto* gone = engine::GameObject::Create("Temp");
    windows->ShowWindow(gone);
    windows->ShowWindow(Template("NextWindowT"));
    // The entry is destroyed while it waits in the queue. It has to be dropped without taking the
    // slot, so that the next window appears within the two steps below.
    engine::Object::DestroyImmediate(gone);
    Step();
    Step();
    EXPECT_EQ(Live("NextWindowT(Clone)"), 1);
}

TEST_F(WindowManagerTest, TheReviewPromptIsQueuedOnceWhileWindowsAreHeldBack) {
    resources->appReviewWindow = Template("AppReviewT");
    auto* menu = engine::GameObject::Create("menu")->AddComponent<BaseMenu>();
    // One play below the first threshold of 15, so the main menu queues nothing.
    StaticValues::endlessScore.oneWay.totalPlay = 14;
    menu->SetMenuName("MainMenu", true);
    EXPECT_FALSE(windows->ExistWindowInQueue());
    StaticValues::endlessScore.oneWay.totalPlay = 15;
    // The tutorial step keeps the prompt in the queue, where its entries can be counted: opening
    // the main menu twice must leave one.
    tutorial = true;
    menu->SetMenuName("MainMenu", true);
    menu->SetMenuName("SettingMenu", false);
    menu->SetMenuName("MainMenu", true);
    EXPECT_EQ(windows->windowQueue.size(), 1u);
    // SettingMenu was set with false and is not kept as the previous menu.
    EXPECT_EQ(SharedMenuData::state().previousMenuName, "MainMenu");
    tutorial = false;
    Step();
    EXPECT_EQ(Live("AppReviewT(Clone)"), 1);
    menu->SetMenuName("MainMenu", true);  // on screen, before it noted the total
    EXPECT_TRUE(windows->windowQueue.empty());

    // The window notes the total when it starts; then nothing until 30.
    StaticValues::lastReviewCheck = 15;
    engine::Object::Destroy(windows->window.get());
    Step();
    menu->SetMenuName("MainMenu", true);
    EXPECT_TRUE(windows->windowQueue.empty());
    StaticValues::endlessScore.oneWay.totalPlay = 30;
    // The total of 30 is due again, but the prompt needs the main menu and a player who has not
    // reviewed yet. Each condition is failed on its own before both are met.
    menu->SetMenuName("InGameMenu", false);
    EXPECT_TRUE(windows->windowQueue.empty());
    StaticValues::appReviewed = true;
    menu->SetMenuName("MainMenu", true);
    EXPECT_TRUE(windows->windowQueue.empty());
    StaticValues::appReviewed = false;
    menu->SetMenuName("MainMenu", true);
    EXPECT_EQ(windows->windowQueue.size(), 1u);
}
