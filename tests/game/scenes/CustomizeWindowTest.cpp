// The customisation screens drawn in a window under the (virtual) display: a colour chosen on
// the body screen repaints the showroom car, and a rim browsed on the rim screen stands on its
// wheels in its own colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/GameObject.h"
#include "game/garage/CustomizeColorMenu.h"
#include "game/garage/RimManager.h"
#include "tests/support/CustomizeFixture.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

// The body colour 3 (255, 51, 0) as lit: a warm red or orange.
bool Red(engine::Color32 p) { return p.r > 150 && p.b < 80 && p.r > p.g + 60; }
bool Blue(engine::Color32 p) { return p.b > 150 && p.r < 90 && p.g < 120; }

class CustomizeWindowTest : public WindowFixtureOn<CustomizeFixture> {
protected:
    // The pixels of the frame that pass `ink`, with the menus hidden so that only the showroom
    // is counted.
    template <class Ink>
    int CarPixels(Ink ink, const char* screen) {
        std::vector<engine::GameObject*> hidden;
        for (const char* name : {screen, "CustomizeTopMenu", "TopMenu", "Graffiti"})
            if (engine::GameObject* go = engine::GameObject::Find(name)) {
                go->SetActive(false);
                hidden.push_back(go);
            }
        auto shot = Frame();
        for (auto* go : hidden) go->SetActive(true);
        if (!shot) return -1;
        if (const char* dump = std::getenv("CUSTOMIZE_DUMP")) {
            auto png = shot->EncodeToPNG();
            static int k = 0;
            std::ofstream(std::string(dump) + std::to_string(k++) + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()),
                       static_cast<std::streamsize>(png.size()));
        }
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += ink(shot->GetPixel32(x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(CustomizeWindowTest, ARepaintedBodyAndABrowsedRimShowOnTheShowroomCar) {
    OpenCustomize();
    OpenScreen("btnColor", "CustomizeColorMenu");
    auto* colours = engine::GameObject::FindObjectOfType<CustomizeColorMenu>();
    ASSERT_TRUE(colours);
    Advance(1.5);
    const int before = CarPixels(&Red, "CustomizeColorMenu");
    Click(colours->SwatchAt(1)->gameObject());  // colour 3, a strong orange red
    Advance(1.5);
    const int after = CarPixels(&Red, "CustomizeColorMenu");
    EXPECT_GT(after, before + kWidth * kHeight / 50) << "the body is not repainted";
    Back();
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("CustomizeMenu"); }, 2));
    Advance(1.2);
    OpenScreen("btnRim", "CustomizeRimMenu");
    auto* rims = engine::GameObject::FindObjectOfType<RimManager>();
    ASSERT_TRUE(rims);
    Advance(1.5);
    const int stock = CarPixels(&Blue, "CustomizeRimMenu");
    rims->hss->SetTarget(2);  // Tire3, in colour 20 (blue)
    Advance(1.5);
    const int browsed = CarPixels(&Blue, "CustomizeRimMenu");
    EXPECT_GT(browsed, stock + 150) << "the browsed rim is not drawn in its colour";
}

}  // namespace
