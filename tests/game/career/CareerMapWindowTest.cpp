// The career map as drawn: its pins stand on the map, and a click on a pin selects its stage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerMenu.h"
#include "game/career/CareerPin.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/art/ShowroomBuilder.h"
#include "tests/support/GLFixture.h"

namespace {

class CareerMapWindowTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // scene would still be loaded. The menu then stays null.
        if (IsSkipped()) return;
        GameScenes::RegisterAll();
        engine::SceneManager::LoadScene("CareerMenu");
        Advance(1.5);  // the opening selection and the camera's glide
        menu = CareerMenu::instance().get();
    }
    // Gives null when no stage has the number. PinOnScreen uses the result unchecked, so pass it
    // only stages that exist.
    CareerBase* Stage(int n) {
        for (CareerBase* c : menu->careers->GetComponentsInChildren<CareerBase>())
            if (c->careerNumber == n) return c;
        return nullptr;
    }
    engine::Vector3 PinOnScreen(int n) {
        CareerPin* pin = Stage(n)->gameObject()->GetComponentInChildren<CareerPin>();
        // Aims 1.5 units above the pin's origin. The result's x and y are screen pixels and its z
        // is the depth in front of the camera.
        return menu->careerCamera->WorldToScreenPoint(pin->transform().position() + engine::Vector3{0, 1.5f, 0});
    }
    // Renders the map's camera by hand into an off-screen target, then takes the target away
    // again. No frame is stepped, so two calls in a row see the same view.
    std::vector<engine::Color32> MapFrame() {
        auto target = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
        menu->careerCamera->targetTexture = target;
        menu->careerCamera->Render();
        menu->careerCamera->targetTexture = nullptr;
        return target->ReadPixels();
    }
    // Pixels of the pins' easy look (a bright green) in a frame of the map's camera.
    int PinPixels() {
        auto target = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
        menu->careerCamera->targetTexture = target;
        menu->careerCamera->Render();
        menu->careerCamera->targetTexture = nullptr;
        int n = 0;
        static int frame = 0;
        // The counter is static and advances only when the variable is set, so just the first
        // frame counted in a run of the program is written out.
        if (const char* dump = std::getenv("CAREER_MAP_DUMP"); dump && frame++ == 0) {
            FILE* f = std::fopen(dump, "wb");
            std::fprintf(f, "P6 %d %d 255\n", kWidth, kHeight);
            auto px = target->ReadPixels();
            // The image format runs from the top row down, while the pixels read back start at the
            // bottom, hence the countdown.
            for (int y = kHeight - 1; y >= 0; --y)
                for (int x = 0; x < kWidth; ++x) {
                    const auto& q = px[static_cast<std::size_t>(y * kWidth + x)];
                    std::fputc(q.r, f), std::fputc(q.g, f), std::fputc(q.b, f);
                }
            std::fclose(f);
        }
        // Adds one for each pixel that passes: (60, 200, 90) counts, while a near white (230, 240,
        // 235) fails on its red.
        for (const engine::Color32& c : target->ReadPixels()) n += c.g > 185 && c.r < 120 && c.g > c.b + 60;
        return n;
    }
    CareerMenu* menu = nullptr;
};

TEST_F(CareerMapWindowTest, TheFrameShowsThePinsAndAClickSelectsAStage) {
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->selectedCareer);
    EXPECT_EQ(menu->selectedCareer->careerNumber, 1);
    const int withPins = PinPixels();
    for (CareerPin* pin : menu->careers->GetComponentsInChildren<CareerPin>()) pin->gameObject()->SetActive(false);
    // With the pins off, this counts whatever else on the map is as green. The pins must beat it
    // by more than 40 pixels.
    const int withoutPins = PinPixels();
    // The pins are inactive by now, so the search has to be told to include inactive objects.
    for (CareerPin* pin : menu->careers->GetComponentsInChildren<CareerPin>(true)) pin->gameObject()->SetActive(true);
    EXPECT_GT(withPins, withoutPins + 40) << "no pin drawn";

    // A click on stage 2's pin: pressed and released at once.
    const engine::Vector3 at = PinOnScreen(2);
    ASSERT_GT(at.z, 0);
    engine::Input::SetMousePosition({at.x, at.y});
    engine::Input::SetMouseButton(0, true);
    // The button is down for a single step, which makes this a click. AHeldPressSelectsNothing
    // keeps it down for 0.3 seconds.
    Step();
    engine::Input::SetMouseButton(0, false);
    Step(3);
    EXPECT_EQ(menu->selectedCareer.get(), Stage(2));
}

// The map opens over the garage, whose showroom (floor, stage, car) stays loaded: none of it may
// show through the map's ground, nor fight it for depth.
TEST_F(CareerMapWindowTest, TheGaragesShowroomDoesNotShowOnTheMap) {
    ASSERT_NE(menu, nullptr);
    engine::GameObject* showroom = ShowroomBuilder::Build(nullptr);
    // Only the showroom's geometry matters here, so its own cameras are switched off.
    for (engine::Camera* c : showroom->GetComponentsInChildren<engine::Camera>()) c->setEnabled(false);
    engine::GameObject* floor = nullptr;
    for (engine::Transform* child : showroom->transform().children())
        if (child->gameObject()->name == "Floor") floor = child->gameObject();
    ASSERT_NE(floor, nullptr);
    for (CareerBase* stage : {Stage(1), Stage(6)}) {
        menu->SetSelectedCareer(stage);
        // Lets the camera finish its glide to the stage, so that the floor is the one thing that
        // changes between the two frames.
        Advance(1.5);
        const auto with = MapFrame();
        floor->SetActive(false);
        const auto without = MapFrame();
        floor->SetActive(true);
        int differ = 0;
        // A pixel counts once if its red, green or blue differs. Alpha is ignored.
        for (std::size_t i = 0; i < with.size(); ++i)
            differ += with[i].r != without[i].r || with[i].g != without[i].g || with[i].b != without[i].b;
        EXPECT_EQ(differ, 0) << "the showroom floor shows in the map around stage " << stage->careerNumber;
    }
}

TEST_F(CareerMapWindowTest, ATapOnTheInterfaceOverAPinSelectsNothing) {
    ASSERT_NE(menu, nullptr);
    const engine::Vector3 at = PinOnScreen(3);
    ASSERT_GT(at.z, 0);
    // A plate of the interface over the pin, as the details panel or a button would stand.
    engine::GameObject* canvas = engine::GameObject::Create("Overlay");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 50;
    engine::RectTransform::Of(canvas)->Stretch();
    engine::GameObject* plate = engine::GameObject::Create("Plate", canvas);
    auto* rect = engine::RectTransform::Of(plate);
    // With anchors and pivot at the lower left, anchoredPosition is the plate's lower left corner
    // in pixels. Taking 15 off each way centres the 30x30 plate on the pin: a pin at x = 400 gets
    // a plate from 385 to 415.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {30, 30};
    rect->anchoredPosition = {at.x - 15, at.y - 15};
    plate->AddComponent<engine::Image>();
    Step();
    menu->TapAt({at.x, at.y});
    Step(3);
    EXPECT_EQ(menu->selectedCareer->careerNumber, 1);
    // The plate goes at once and the same tap is repeated. That it now selects stage 3 proves the
    // plate stopped the first tap, not a poor aim.
    engine::Object::DestroyImmediate(canvas);
    menu->TapAt({at.x, at.y});
    Step(3);
    EXPECT_EQ(menu->selectedCareer.get(), Stage(3));
}

TEST_F(CareerMapWindowTest, AHeldPressSelectsNothing) {
    ASSERT_NE(menu, nullptr);
    const engine::Vector3 at = PinOnScreen(3);
    engine::Input::SetMousePosition({at.x, at.y});
    engine::Input::SetMouseButton(0, true);
    Advance(0.3);
    engine::Input::SetMouseButton(0, false);
    Step(3);
    // Stage 1 is the opening selection, so it must still stand after the long press on stage 3's
    // pin.
    EXPECT_EQ(menu->selectedCareer->careerNumber, 1);
}

}  // namespace
