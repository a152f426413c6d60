// The makers' badges: every maker of the packaged cars has one, no two look alike, and the
// badge of the car on show stands in the garage's banner and in the career map's details.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/io/Picture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/career/CareerMenu.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/GraffitiMenu.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/scenes/InterfaceScenes.h"
#include "game/scenes/art/CompanyLogoArt.h"
#include "tests/support/GarageFixture.h"
#include "tools/dbbuilder/SeedData.h"

namespace {

std::set<std::string> PackagedMakers() {
    auto seed = dbbuilder::SeedData::Load(std::string(KORVAND_ASSETS_DIR) + "/database");
    std::set<std::string> makers;
    for (const auto& row : seed.rows().at('A'))
        if (row.cells.size() > 3) makers.insert(row.cells[3]);
    return makers;
}

TEST(CompanyLogoArt, EveryMakerHasABadgeOfItsOwn) {
    const std::set<std::string> makers = PackagedMakers();
    ASSERT_GE(makers.size(), 10u);
    auto logos = CompanyLogoArt::Logos();
    std::set<std::string> drawn, held;
    for (const AssetLoader& a : InterfaceScenes::CompanyLogos()) {
        auto sprite = a.GetAsset<engine::Sprite>();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name, a.name);
        held.insert(a.name);
    }
    for (const auto& logo : logos) {
        ASSERT_TRUE(logo && logo->texture);
        drawn.insert(logo->name);
        const engine::Picture& p = *logo->texture;
        ASSERT_EQ(p.width, CompanyLogoArt::kSize);
        // A badge, not a square: the corners stay clear and the middle is solid.
        auto alpha = [&](int x, int y) { return p.pixels[static_cast<std::size_t>((y * p.width + x) * 4 + 3)]; };
        EXPECT_EQ(alpha(1, 1), 0) << logo->name;
        EXPECT_EQ(alpha(p.width / 2, p.height / 2), 255) << logo->name;
    }
    for (const std::string& maker : makers) {
        EXPECT_TRUE(drawn.count(maker)) << maker << " has no badge";
        EXPECT_TRUE(held.count(maker)) << maker << "'s badge is not among the game's logos";
    }
    EXPECT_EQ(CompanyLogoArt::Logo("Nobody"), nullptr);
    // No two alike: each pair differs in a good share of their pixels.
    for (std::size_t i = 0; i < logos.size(); ++i)
        for (std::size_t j = i + 1; j < logos.size(); ++j) {
            const auto& a = logos[i]->texture->pixels;
            const auto& b = logos[j]->texture->pixels;
            int differ = 0;
            for (std::size_t k = 0; k + 3 < a.size(); k += 4)
                differ += std::abs(a[k] - b[k]) + std::abs(a[k + 1] - b[k + 1]) + std::abs(a[k + 2] - b[k + 2]) > 90;
            EXPECT_GT(differ, CompanyLogoArt::kSize * CompanyLogoArt::kSize / 10)
                << logos[i]->name << " and " << logos[j]->name << " look alike";
        }
}

using CompanyLogoTest = GarageFixture;

TEST_F(CompanyLogoTest, TheCarsBadgeShowsInTheBannerAndTheCareerDetails) {
    OpenGarage();
    Car* car = SharedMenuData::GetSelectedCar();
    ASSERT_TRUE(car);
    ResourceManager* rm = GameManager::state().resourceManager.get();
    ASSERT_TRUE(rm);
    // The test garage's makers are not the packaged ones: one of them gets a badge of its own
    // among the game's, the other case leaves it out.
    auto badge = CompanyLogoArt::Logo("Simorgh");
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "not listed");
        rm->companyLogos = InterfaceScenes::CompanyLogos();
        if (listed) rm->companyLogos.emplace_back("", car->GetCompanyName(), badge);
        GraffitiMenu* banner = SharedMenuData::state().graffitiMenu.get();
        ASSERT_TRUE(banner);
        banner->SetMenu(*car);
        EXPECT_EQ(banner->carCompanyLogo->enabled(), listed);
        EXPECT_EQ(banner->carCompanyLogo->sprite, listed ? badge : nullptr);

        engine::SceneManager::LoadScene("CareerMenu", engine::LoadSceneMode::Additive);
        Advance(0.3);
        CareerMenu* map = CareerMenu::instance().get();
        ASSERT_TRUE(map && map->carLogo);
        auto* logo = map->carLogo->GetComponent<engine::Image>();
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->enabled(), listed);
        EXPECT_EQ(logo->sprite, listed ? badge : nullptr);
        engine::SceneManager::UnloadSceneAsync("CareerMenu");
        Advance(0.3);
    }
}

}  // namespace
