// The colour, interior, plate and ride height screens and the spoiler and decal carousels,
// played through the category menu: what each previews, what it stores and what leaving drops.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/garage/ChangePlate.h"
#include "game/garage/CustomizeColorMenu.h"
#include "game/garage/CustomizeDecalMenu.h"
#include "game/garage/CustomizeIntriorMenu.h"
#include "game/garage/CustomizeSpoilerMenu.h"
#include "game/garage/CustomizeSuspentionMenu.h"
#include "game/garage/SuspentionBlock.h"
#include "game/world/CarAssembly.h"
#include "game/world/IntriorColorManager.h"
#include "tests/support/CustomizeFixture.h"

namespace {

using engine::GameObject;

// Gives null when no open scene holds such an object, so a screen that failed to open shows up in
// the assertion after the call.
template <class T>
T* Find() {
    return GameObject::FindObjectOfType<T>();
}

// The root itself is tested as well as everything under it, and null means that nothing carries
// the tag.
engine::Transform* Tagged(GameObject* root, const std::string& tag) {
    std::vector<engine::Transform*> stack{&root->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->CompareTag(tag)) return t;
        for (auto* c : t->children()) stack.push_back(c);
    }
    return nullptr;
}

using CustomizeScreensTest = CustomizeFixture;

// Unlike the other screens there is no purchase here: clicking a swatch writes the table, the car
// record and the model in one go.
TEST_F(CustomizeScreensTest, TheBodyColourIsStoredAsItIsChosenAndTheFirstSwatchIsTheCarsOwn) {
    OpenCustomize();
    OpenScreen("btnColor", "CustomizeColorMenu");
    auto* menu = Find<CustomizeColorMenu>();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->colorButtons.size(), 6u);
    EXPECT_EQ(menu->colorPanelSnapScroll->selectedIndex, 0);  // colour 1, the car's
    EXPECT_EQ(ColorButton::state().n, 1);                     // that first choice was made
    // Opening the screen already makes one choice, and that choice has to be the car's own colour
    // or merely looking in would repaint the car.
    EXPECT_EQ(db->Query("select b from A where a=1")[0][0], "1");
    Click(menu->SwatchAt(4)->gameObject());  // colour 14
    Advance(0.3);
    EXPECT_EQ(db->Query("select b from A where a=1")[0][0], "14");
    EXPECT_EQ(ShownCar().colorId, 14);
    const engine::Color body = CarAssembly::GetMaterial(Model(), "CarBody")->GetColor("_Color");
    // Colour 14 is dark blue with a blue channel of 102, so the paint on the model is compared and
    // not just the stored id.
    EXPECT_NEAR(body.b, 102 / 255.f, 1e-3);
    Back();
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CustomizeMenu"); }, 2));
    EXPECT_EQ(ShownCar().colorId, 14);  // stored, so leaving keeps it
}

TEST_F(CustomizeScreensTest, SpoilersAndDecalsOfferTheirCurrenciesAndStoreWhatIsBought) {
    OpenCustomize();
    OpenScreen("btnSpoiler", "CustomizeSpoilerMenu");
    auto* spoilers = Find<SpoilerManager>();
    ASSERT_TRUE(spoilers);
    // The carousel counts from 0, so target 1 is the second spoiler.
    spoilers->hss->SetTarget(1);  // Spoiler2: silver or gold
    Advance(0.3);
    EXPECT_TRUE(Shown("CustomizeSpoilerMenu/BuyPanel/Silver_GoldPanel"));
    Click("CustomizeSpoilerMenu/BuyPanel/Silver_GoldPanel/btnGoldBuy");
    // Only the gold balance drops; the silver staying at 10000 shows that the button pressed
    // decides which currency pays.
    EXPECT_EQ(Stored("l2"), "90");
    EXPECT_EQ(Stored("l1"), "10000");
    EXPECT_EQ(CarCell("g"), "Pride Hatch Spoiler2");
    EXPECT_EQ(spoilers->GetBoughtItemNumber(), 1);
    Back();
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CustomizeMenu"); }, 2));
    Advance(1.2);
    OpenScreen("btnDecal", "CustomizeDecalMenu");
    auto* decals = Find<DecalManager>();
    ASSERT_TRUE(decals);
    // The decal carousel starts with "none" at 0, so here the target number equals the number in
    // the decal's name.
    decals->hss->SetTarget(2);  // Decal2: silver only, not colourable
    Advance(0.3);
    EXPECT_TRUE(Shown("CustomizeDecalMenu/BuyPanel/OnlySilver"));
    EXPECT_FALSE(Shown("CustomizeDecalMenu/ColorPanel"));
    decals->hss->SetTarget(1);  // Decal1: gold only, colourable
    Advance(0.3);
    EXPECT_TRUE(Shown("CustomizeDecalMenu/BuyPanel/OnlyGold"));
    EXPECT_TRUE(Shown("CustomizeDecalMenu/ColorPanel"));
    // 4 gold is one short of the price: nothing is stored or counted. With 5 below the purchase
    // goes through and leaves 0, so a balance equal to the price is enough.
    Balances(0, 4);
    Click("CustomizeDecalMenu/BuyPanel/OnlyGold/btnGoldBuy");
    EXPECT_EQ(CarCell("h"), "none");
    EXPECT_EQ(decals->GetBoughtItemNumber(), 0);
    Balances(0, 5);
    Click("CustomizeDecalMenu/BuyPanel/OnlyGold/btnGoldBuy");
    EXPECT_EQ(Stored("l2"), "0");
    EXPECT_EQ(CarCell("h"), "Decal1");
    EXPECT_EQ(decals->GetBoughtItemNumber(), 1);
}

TEST_F(CustomizeScreensTest, TheInteriorIsPreviewedThenBoughtOrFittedAndKeepsEveryOwnedColour) {
    OpenCustomize();
    Click("CustomizeMenu/Panels/Categories/btnIntrior");
    ASSERT_TRUE(WaitFor(
        [this] { return SceneOpen("CustomizeIntriorMenu") && !SceneOpen("CustomizeMenu"); }, 6));
    Advance(0.5);
    auto* menu = Find<CustomizeIntriorMenu>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(SharedMenuData::state().menuName, "CustomizeIntriorMenu");
    // The car owns 3 (fitted) and 4... of which only 3 is a colour of the table here.
    EXPECT_EQ(menu->colorPanelSnapScroll->selectedIndex, 1);
    EXPECT_EQ(menu->txtCoinNumber->text(), "1,200");
    // The car holds its interior manager through a base type, so the cast is needed to reach the
    // materials; it gives null if the object is of another type.
    auto* interior = dynamic_cast<IntriorColorManager*>(ShownCar().intriorColorManager.get());
    ASSERT_TRUE(interior);
    // A colour not yet owned is shown on the material at once and brings up the price, while the
    // table still reads 3-4.
    Click(menu->SwatchAt(5)->gameObject());  // colour 20, not owned
    Advance(0.3);
    EXPECT_TRUE(menu->onlyCoinObject->activeSelf());
    EXPECT_FALSE(menu->ownedObject->activeSelf());
    EXPECT_NEAR(interior->colorableMaterials.front()->GetColor("_Color").b, 250 / 255.f,
                1e-3);  // previewed
    EXPECT_EQ(CarCell("a1"), "3-4");
    Click("CustomizeIntriorMenu/OnlyCoin/btnBuy");
    // 10000 - 1200 = 8800.
    EXPECT_EQ(Stored("l1"), "8800");
    // The bought colour goes to the front because it is now fitted, and 4 stays in the text
    // although the strip has no swatch for it.
    EXPECT_EQ(CarCell("a1"), "20-3-4");
    Click(menu->SwatchAt(1)->gameObject());  // colour 3: owned, not fitted
    Advance(0.3);
    EXPECT_TRUE(menu->ownedObject->activeSelf());
    Click("CustomizeIntriorMenu/Owned/btnEquip");
    // Fitting an owned colour only moves it: 3 comes forward from 20-3-4, giving 3-20-4. No silver
    // is taken, as the next check shows.
    EXPECT_EQ(CarCell("a1"), "3-20-4");
    EXPECT_EQ(Stored("l1"), "8800");
}

TEST_F(CustomizeScreensTest, APlateIsFilteredPreviewedAndStoredOnlyWhenBought) {
    // Written before the screen opens, since the screen takes its default text from the stored
    // plate. The column holds encrypted text.
    db->Exec("update A set j='" + Security::Encrypt("TEH 12") + "' where a=1");
    OpenCustomize();
    OpenScreen("btnPlate", "CustomizePlateMenu");
    auto* plate = Find<ChangePlate>();
    ASSERT_TRUE(plate && plate->plateText);
    EXPECT_EQ(plate->defaultPlateText, "TEH 12");
    // Ending the edit with the stored text asks for nothing.
    plate->Plate_ChangeFinished("TEH 12");
    EXPECT_FALSE(plate->buyPlate->activeSelf());
    // Setting the text runs the plate filter, which cuts at the comma. The result must reach the
    // input field, the car record and the text on the model alike, or they would show different
    // plates.
    plate->plateText->setText("AB,CD");
    EXPECT_EQ(plate->plateText->text(), "AB");
    EXPECT_EQ(ShownCar().carPlate, "AB");
    auto* mesh = Tagged(Model(), "Plate");
    ASSERT_TRUE(mesh && mesh->gameObject()->GetComponent<engine::TextMesh>());
    EXPECT_EQ(mesh->gameObject()->GetComponent<engine::TextMesh>()->text(), "AB");
    // The offer to buy appears when the edit ends with a text other than the stored one, not while
    // typing.
    plate->Plate_ChangeFinished("AB");
    EXPECT_TRUE(plate->buyPlate->activeSelf());
    // The literal is split so that the digits of 15 are not read into the hex escape before them.
    EXPECT_EQ(plate->txtChangeCost->text(),
              "\xC3\x97"
              "15");
    // Leaving without buying drops the text.
    plate->CloseWindow();
    ASSERT_TRUE(WaitFor(
        [this] { return SceneOpen("CustomizeMenu") && !SceneOpen("CustomizePlateMenu"); }, 2));
    // The preview had changed the car record itself, so leaving has to put the stored text back
    // there.
    EXPECT_EQ(ShownCar().carPlate, "TEH 12");
    Advance(1.2);
    OpenScreen("btnPlate", "CustomizePlateMenu");
    // The screen was closed and opened again, so the object is looked up afresh; the earlier
    // pointer belonged to the closed one.
    plate = Find<ChangePlate>();
    plate->plateText->setText("KORVAND");
    plate->Plate_ChangeFinished("KORVAND");
    Click("CustomizePlateMenu/BuyPlate/btnBuyPlate");
    // The plate costs 15 gold, 100 - 15 = 85.
    EXPECT_EQ(Stored("l2"), "85");
    EXPECT_EQ(CarCell("j"), "KORVAND");
    // No Back is pressed here: a purchase closes the plate screen by itself.
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CustomizeMenu"); }, 2));
    EXPECT_EQ(ShownCar().carPlate, "KORVAND");
}

TEST_F(CustomizeScreensTest, TheRideHeightIsPreviewedByTheSliderAndStoredWhenBought) {
    OpenCustomize();
    OpenScreen("btnSuspention", "CustomizeSuspentionMenu");
    auto* screen = Find<CustomizeSuspentionMenu>();
    ASSERT_TRUE(screen);
    // The slider runs at ten times the height in metres, so a stored 0.1 shows as 1.0.
    EXPECT_NEAR(screen->carHeight->value(), 1.0f, 1e-4);  // 0.1 m stored
    EXPECT_FALSE(screen->buyPanel->activeSelf());
    auto* model = Tagged(Model(), "CarModel");
    ASSERT_TRUE(model);
    screen->carHeight->setValue(0.5f);
    // A slider value of 0.5 is a height of 0.05, and the model moves by its negative: a larger
    // height sets the body lower.
    EXPECT_NEAR(model->localPosition.y, -0.05f, 1e-4);
    EXPECT_TRUE(screen->buyPanel->activeSelf());
    // The preview moves the model only; the stored height is untouched until a purchase.
    EXPECT_EQ(CarCell("k"), "0.1");
    // Leaving without buying puts the stored height back.
    Back();
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CustomizeMenu"); }, 2));
    EXPECT_NEAR(model->localPosition.y, -0.1f, 1e-4);
    Advance(1.2);
    OpenScreen("btnSuspention", "CustomizeSuspentionMenu");
    screen = Find<CustomizeSuspentionMenu>();
    // A negative slider value is allowed: -0.3 becomes a height of -0.03, kept in the car as a
    // number and in the table as text.
    screen->carHeight->setValue(-0.3f);
    Click("CustomizeSuspentionMenu/BuyPanel/Silver_GoldPanel/btnSilverBuy");
    // The change costs 2000 silver, 10000 - 2000 = 8000.
    EXPECT_EQ(Stored("l1"), "8000");
    EXPECT_NEAR(ShownCar().carHeight, -0.03f, 1e-5);
    EXPECT_EQ(CarCell("k"), "-0.03");
    EXPECT_EQ(screen->GetBoughtItemNumber(), 1);
}

TEST_F(CustomizeScreensTest, AClassSCarGetsTheNoticeInsteadOfTheSuspensionScreen) {
    // The class has to be in the table before the menus open, so that the shown car is loaded with
    // it.
    db->Exec("update A set f='" + Security::Encrypt("S") + "' where a=1");
    OpenCustomize();
    Click("CustomizeMenu/Panels/Categories/btnSuspention");
    // A fixed wait, because the check is that the screen has not opened and there is no event to
    // wait for.
    Advance(0.5);
    EXPECT_FALSE(SceneOpen("CustomizeSuspentionMenu"));
    EXPECT_TRUE(SceneOpen("CustomizeMenu"));
    auto* notice = Find<SuspentionBlock>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "SuspentionBlock");
    notice->btnOK_Click();
    Advance(0.5);
    EXPECT_EQ(Find<SuspentionBlock>(), nullptr);
    // The notice took over the top menu name while it was up; closing it must give the name back
    // to the bar beneath.
    EXPECT_EQ(SharedMenuData::state().topMenuName, "CustomizeTopMenu");
}

}  // namespace
