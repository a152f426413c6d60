// The economy's windows drawn under the (virtual) display: their texts stand light on the
// dark panels, and the captions dark on the bright buttons.
#include <gtest/gtest.h>

#include "engine/scene/Prefabs.h"
#include "engine/ui/Font.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/NoCoins.h"
#include "game/ui/PersianText.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

using EconomyWindowsDrawTest = RaceWindowFixture;

// Values from 70 to 190 count neither as light nor as dark, so the half-blended edges of glyphs
// support neither check.
bool Light(engine::Color32 p) { return p.r > 190 && p.g > 190 && p.b > 190; }
bool Dark(engine::Color32 p) { return p.r < 70 && p.g < 70 && p.b < 70; }

// Shows the two windows one after the other and counts the ink inside each label's box.
TEST_F(EconomyWindowsDrawTest, TheNoCoinsAndGiftWindowsTextsCanBeRead) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::GameObject* noCoins = engine::Prefabs::Instantiate("NoCoinsWindow");
    ASSERT_TRUE(noCoins);
    Advance(1);  // the window has opened
    NoCoins* n = noCoins->GetComponent<NoCoins>();
    auto shot = Frame();
    ASSERT_TRUE(shot);
    // The name in the trace tells which of the two labels failed, as both share one message.
    for (PersianText* label : {n->txtHeader.get(), n->description.get()}) {
        SCOPED_TRACE(label->gameObject()->name);
        EXPECT_GT(Count(*shot, label->gameObject(), &Light).first, 40) << "dark text on the dark panel";
    }
    // The button is bright, so its caption is looked for in dark ink, the reverse of the panel's
    // texts.
    EXPECT_GT(Count(*shot, n->txtBtnText->gameObject(), &Dark).first, 20) << "no caption on the button";
    // Removed before the next window is made, so that it cannot cover the gift window in the
    // second frame.
    engine::Object::Destroy(noCoins);

    engine::GameObject* giftObject = engine::Prefabs::Instantiate("GiftWindow");
    ASSERT_TRUE(giftObject);
    auto* gift = giftObject->GetComponent<GiftWindow>();
    // Set before SetGiftMenu, which is given only the amount and not the kind of prize.
    gift->prizeType = GiftWindow::PrizeType::SilverCoin;
    gift->SetGiftMenu(500);
    Advance(1);
    shot = Frame();
    ASSERT_TRUE(shot);
    EXPECT_GT(Count(*shot, gift->txtDesc->gameObject(), &Light).first, 40) << "dark text on the dark panel";
}

}  // namespace
