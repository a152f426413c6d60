// The customisation screens as the player meets them: the category menu and the back bar, the
// rim, spoiler and decal carousels (browsing previews, buying and fitting store, leaving
// drops the previews), and the purchase counters the missions read.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/career/MissionCustomizeCar.h"
#include "game/garage/CustomizeDecalMenu.h"
#include "game/garage/CustomizeMenu.h"
#include "game/garage/CustomizeRimMenu.h"
#include "game/garage/CustomizeSpoilerMenu.h"
#include "game/garage/CustomizeTopMenu.h"
#include "game/garage/SuspentionBlock.h"
#include "game/world/CarAssembly.h"
#include "tests/support/CustomizeFixture.h"

namespace {

using engine::GameObject;

// The rim fitted on the model's left front wheel, by its asset's name.
std::string RimOn(GameObject* model) {
    // Both failure results are readable texts that no rim is named, so a failed comparison tells a
    // missing model from a missing rim.
    if (!model) return "<no model>";
    std::vector<engine::Transform*> stack{&model->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        // The name LF alone is not enough: the parent must carry the wheel tag, or another object
        // of that name could be taken for the wheel.
        if (t->gameObject()->name == "LF" && t->parent() &&
            t->parent()->gameObject()->CompareTag("visualWheel"))
            if (engine::Transform* m = t->Find("model"))
                if (!m->children().empty()) {
                    std::string name = m->children().front()->gameObject()->name;
                    // An instantiated asset carries the suffix (Clone); it is cut so that the
                    // tests can compare plain asset names.
                    auto clone = name.find("(Clone)");
                    return clone == std::string::npos ? name : name.substr(0, clone);
                }
        for (auto* c : t->children()) stack.push_back(c);
    }
    return "<none>";
}

// The result is null when no such object lives in the open scenes, so callers assert it before
// use.
template <class T>
T* Find() {
    return GameObject::FindObjectOfType<T>();
}

using CustomizePartsTest = CustomizeFixture;

TEST_F(CustomizePartsTest, TheCategoryMenuOpensFromTheGarageAndLeadsBackToIt) {
    OpenCustomize();
    EXPECT_EQ(SharedMenuData::state().menuName, "CustomizeMenu");
    EXPECT_FALSE(SceneOpen("MainMenu"));
    OpenScreen("btnRim", "CustomizeRimMenu");
    EXPECT_EQ(SharedMenuData::state().menuName, "CustomizeRimMenu");
    Back();
    // Both halves matter: the menu being open does not yet mean the rim screen has gone.
    ASSERT_TRUE(WaitFor(
        [this] { return SceneOpen("CustomizeMenu") && !SceneOpen("CustomizeRimMenu"); }, 2));
    Advance(1.2);
    EXPECT_EQ(SharedMenuData::state().menuName, "CustomizeMenu");
    Back();
    // The second step back must also close the top bar, which stays open between the category menu
    // and its screens.
    ASSERT_TRUE(
        WaitFor([this] { return SceneOpen("MainMenu") && !SceneOpen("CustomizeTopMenu"); }, 2));
    EXPECT_TRUE(SceneOpen("TopMenu_Buttons"));
    EXPECT_FALSE(SceneOpen("CustomizeMenu"));
}

TEST_F(CustomizePartsTest, BrowsingARimPreviewsItAndLeavingDropsIt) {
    OpenCustomize();
    OpenScreen("btnRim", "CustomizeRimMenu");
    auto* rims = Find<RimManager>();
    ASSERT_TRUE(rims);
    EXPECT_EQ(rims->currentIndex, 0);  // the fitted stock rim
    EXPECT_EQ(RimOn(Model()), "Pride Hatch Tire1");
    // Moving the carousel is all that browsing takes; no button is pressed before the model
    // changes.
    rims->hss->SetTarget(2);
    Advance(0.3);
    EXPECT_EQ(RimOn(Model()), "Tire3");
    EXPECT_EQ(CarCell("i"), "Pride Hatch Tire1");  // nothing stored
    // Tire3 is owned: the fit button, no price.
    EXPECT_TRUE(Shown("CustomizeRimMenu/BuyPanel/Owned"));
    EXPECT_FALSE(Shown("CustomizeRimMenu/BuyPanel/Silver_GoldPanel"));
    Back();
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CustomizeMenu"); }, 2));
    // The model and the car record are checked apart, since a preview left in either would outlive
    // the screen.
    EXPECT_EQ(RimOn(Model()), "Pride Hatch Tire1");
    EXPECT_EQ(ShownCar().tireName, "Pride Hatch Tire1");
}

TEST_F(CustomizePartsTest, BuyingARimPaysStoresFitsAndCountsIt) {
    OpenCustomize();
    OpenScreen("btnRim", "CustomizeRimMenu");
    auto* rims = Find<RimManager>();
    ASSERT_TRUE(rims);
    rims->hss->SetTarget(1);
    Advance(0.3);
    EXPECT_TRUE(Shown("CustomizeRimMenu/BuyPanel/OnlySilver"));
    EXPECT_EQ(rims->txtSilverUpCost->text(), "1,500");
    // 1000 silver is below the price of 1500, so the click must leave the balance, the fitted rim
    // and the purchase counter as they were.
    Balances(1000, 100);
    Click("CustomizeRimMenu/BuyPanel/OnlySilver/btnSilverBuy");
    EXPECT_EQ(Stored("l1"), "1000");
    EXPECT_EQ(CarCell("i"), "Pride Hatch Tire1");
    EXPECT_EQ(rims->GetBoughtItemNumber(), 0);
    Balances(5000, 100);
    Click("CustomizeRimMenu/BuyPanel/OnlySilver/btnSilverBuy");
    // 5000 - 1500 = 3500. One click pays, stores the rim on the car and raises the counter; there
    // is no separate fitting step.
    EXPECT_EQ(Stored("l1"), "3500");
    EXPECT_EQ(CarCell("i"), "Pride Hatch Tire2");
    EXPECT_EQ(rims->GetBoughtItemNumber(), 1);
    EXPECT_FALSE(Shown("CustomizeRimMenu/BuyPanel"));  // fitted: nothing to buy
    rims->ResetBoughtItemNumber();
    EXPECT_EQ(rims->GetBoughtItemNumber(), 0);
    // Leaving keeps what was bought.
    Back();
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CustomizeMenu"); }, 2));
    EXPECT_EQ(RimOn(Model()), "Tire2");
    // A fresh Car read from the tables shows that the purchase was stored and not merely kept in
    // the shown car's memory.
    Car reloaded(1);
    reloaded.LoadCar(true);
    EXPECT_EQ(reloaded.tireName, "Pride Hatch Tire2");
}

// The mission and the rim carousel meet only in the purchase counter: the mission looks at it as
// it steps, lowers remainChange by what was bought and sets the counter back to zero.
TEST_F(CustomizePartsTest, ACustomiseCarMissionCountsARimPurchaseOnce) {
    OpenCustomize();
    OpenScreen("btnRim", "CustomizeRimMenu");
    auto* rims = Find<RimManager>();
    ASSERT_TRUE(rims);
    auto* mission = GameObject::Create("Mission")->AddComponent<MissionCustomizeCar>();
    mission->customizeType = MissionCustomizeCar::CustomizeType::rim;
    Step();
    // Set after the mission's first step; the three steps that follow show that it does not count
    // down while nothing has been bought.
    mission->remainChange = 2;
    Step(3);
    EXPECT_EQ(mission->remainChange, 2);
    rims->hss->SetTarget(1);
    Advance(0.3);
    Click("CustomizeRimMenu/BuyPanel/OnlySilver/btnSilverBuy");
    Step(3);
    EXPECT_EQ(mission->remainChange, 1);
    EXPECT_EQ(rims->GetBoughtItemNumber(), 0);  // taken by the mission
    // If the counter were not cleared, these ten steps would each count the same purchase again.
    Step(10);
    EXPECT_EQ(mission->remainChange, 1);
}

// The colour of the first renderer tagged `tag` under the model.
engine::Color PaintOf(GameObject* model, const std::string& tag) {
    // Children are pushed in order and taken from the back, so the last branch is searched first.
    // Where several renderers carry the tag, the one read is not the first in child order.
    std::vector<engine::Transform*> stack{&model->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->CompareTag(tag))
            if (auto* r = t->gameObject()->GetComponent<engine::MeshRenderer>())
                return r->sharedMaterial()->GetColor("_Color");
        for (auto* c : t->children()) stack.push_back(c);
    }
    // Negative channels match no expected colour, so a missing part fails the test.
    return {-1, -1, -1, -1};
}

// Takes the expected channels on the 0 to 255 scale and divides them here, because materials hold
// 0 to 1.
void ExpectColor(const engine::Color& c, float r, float g, float b) {
    EXPECT_NEAR(c.r, r / 255, 1e-3);
    EXPECT_NEAR(c.g, g / 255, 1e-3);
    EXPECT_NEAR(c.b, b / 255, 1e-3);
}

TEST_F(CustomizePartsTest, ARimColourIsStoredOnTheCarsRimsAndPaintsThisModelOnly) {
    OpenCustomize();
    OpenScreen("btnRim", "CustomizeRimMenu");
    auto* rims = Find<RimManager>();
    auto* menu = Find<CustomizeRimMenu>();
    ASSERT_TRUE(rims && menu);
    // The stock rim takes no colour: its colour strip is hidden.
    EXPECT_FALSE(Shown("CustomizeRimMenu/ColorPanel"));
    rims->hss->SetTarget(2);  // Tire3, colour 20
    Advance(0.4);
    ASSERT_TRUE(Shown("CustomizeRimMenu/ColorPanel"));
    // The strip opens on the previewed rim's own colour: id 20 sits at swatch 5. Swatch positions
    // and colour ids are different numbers, as swatch 1 is colour 3.
    EXPECT_EQ(menu->colorPanelSnapScroll->selectedIndex, 5);
    ExpectColor(PaintOf(Model(), "Rim"), 30, 60, 250);
    // Another car wearing the same rim keeps its own paint.
    GameObject* other =
        CarAssembly::InstanciateGarageCar(SharedMenuData::state().cars[1], {20, 0, 0},
                                          engine::Quaternion::identity(), Car::CarQuality::low);
    CarAssembly::RefreshRims(SharedMenuData::state().cars[1], other, "Kia Rio Tire3");
    // This car wears the same rim asset in colour 7. If both models shared one material, the click
    // below would recolour this one too and the 40, 200, 40 check would fail.
    CarAssembly::PaintRims(other, 7);
    Click(menu->SwatchAt(1)->gameObject());  // colour 3
    Advance(0.4);
    ExpectColor(PaintOf(Model(), "Rim"), 255, 51, 0);
    ExpectColor(PaintOf(other, "Rim"), 40, 200, 40);
    // The car's rims share the colour; the stock rim keeps its own.
    auto rows = db->Query("select a, c from E where b=1 order by a");
    // An assertion that stops the test, because the next lines index three rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1], "7");
    // Only Tire3 was on show, yet the car's other rim that takes colour gets 3 as well.
    EXPECT_EQ(rows[1][1], "3");
    EXPECT_EQ(rows[2][1], "3");
    EXPECT_EQ(CarCell("i"), "Pride Hatch Tire1");  // choosing a colour fits nothing
}

}  // namespace
