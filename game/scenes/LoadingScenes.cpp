/*
 * Builds the loading screen's object tree and hands its changeable parts to the SceneLoading
 * component, which works with them at run time. Small helpers place plain colour plates and
 * Persian labels by their centres, and the map pictures are put together from such plates alone.
 * Siblings created later are drawn over earlier ones, so the order of the calls is also the order
 * of the layers. The whole tree is built under an inactive root that is switched on last.
 */
#include "game/scenes/LoadingScenes.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/ui/Image.h"
#include "game/core/SceneLoading.h"
#include "game/scenes/RaceMenuLook.h"
#include "game/ui/PersianText.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// An element placed on its parent by its centre, `size` reference pixels large.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    // Anchor and pivot are both the middle, so a position is the offset between the two centres,
    // with y pointing up. On the 1280 x 720 root the visible range is -640 to 640 by -360 to 360.
    return racemenu::Ui(name, parent, {0.5f, 0.5f}, size, position);
}

GameObject* Fill(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Color color) {
    GameObject* go = Element(name, parent, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return go;
}

PersianText* Label(const std::string& name, GameObject* parent, const std::string& text, int size, Vector2 box,
                   Vector2 position, Color color = Color::white()) {
    auto* t = Element(name, parent, box, position)->AddComponent<PersianText>();
    t->color = color;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    t->pLength = 60;
    // Labels whose text depends on the race are created empty and skip this call.
    if (!text.empty()) t->SetPersianText(text);
    return t;
}

// The look of each map's picture: sky, far land, near ground and the road's edge colour.
struct MapLook {
    // The last colour paints the blocks along the horizon in MapPicture.
    Color sky, far, ground, scenery;
};
// The position in the array ties a look to its picture: entry 0 goes to map1Image, entry 3 to
// map4Image.
const std::array<MapLook, 4> kMapLooks = {{
    {{0.45f, 0.68f, 0.92f, 1}, {0.2f, 0.45f, 0.22f, 1}, {0.3f, 0.58f, 0.25f, 1}, {0.1f, 0.32f, 0.12f, 1}},  // forest
    {{0.55f, 0.66f, 0.8f, 1}, {0.42f, 0.45f, 0.52f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.3f, 0.33f, 0.42f, 1}},   // city
    {{0.6f, 0.74f, 0.9f, 1}, {0.55f, 0.5f, 0.46f, 1}, {0.4f, 0.5f, 0.3f, 1}, {0.92f, 0.94f, 0.97f, 1}},    // mountain
    {{0.85f, 0.78f, 0.6f, 1}, {0.8f, 0.62f, 0.38f, 1}, {0.88f, 0.74f, 0.5f, 1}, {0.62f, 0.45f, 0.28f, 1}},  // desert
}};

// A map's picture: sky over far land, the ground, a road running into the distance (drawn as
// ever narrower strips) with its centre marks, and a row of scenery blocks on the horizon.
GameObject* MapPicture(const std::string& name, GameObject* parent, const MapLook& look) {
    const Vector2 size{560, 315};
    GameObject* picture = Fill(name, parent, size, {-250, 40}, look.sky);
    // The far land covers y from -40 to 20 and the ground from -157 to -27. They overlap by 13,
    // and the ground, drawn later, hides the seam.
    Fill("Far", picture, {size.x, 60}, {0, -10}, look.far);
    Fill("Ground", picture, {size.x, 130}, {0, -92}, look.ground);
    for (int i = 0; i < 7; ++i) {
        const float x = -240 + i * 80.0f + (i % 2) * 14.0f;
        // The remainder varies the heights without random numbers: for i from 0 to 6 they are 30,
        // 48, 66, 39, 57, 30 and 48. Adding half the height to 20 sets each block's foot on the
        // upper edge of the far land.
        const float h = 30 + (i * 37 % 5) * 9.0f;
        Fill("Scenery" + std::to_string(i), picture, {34, h}, {x, 20 + h / 2}, look.scenery);
    }
    const Color asphalt{0.22f, 0.22f, 0.24f, 1};
    for (int i = 0; i < 6; ++i) {
        // The strips widen from 40 at y -35 to 260 at y -140. Each is 22 high but only 21 below
        // the last, so no gap shows between them. The marks are 10 high at the same spacing, which
        // leaves the centre line dashed.
        const float width = 40 + i * 44.0f;
        const float y = -35 - i * 21.0f;
        Fill("Road" + std::to_string(i), picture, {width, 22}, {0, y}, asphalt);
        Fill("Mark" + std::to_string(i), picture, {2 + i * 1.5f, 10}, {0, y}, {0.95f, 0.85f, 0.2f, 1});
    }
    // All four pictures lie on the same spot, so each starts hidden and only the chosen one needs
    // to be shown.
    picture->SetActive(false);
    return picture;
}

void BuildSceneLoading(engine::Scene&) {
    GameObject* root = GameObject::Create("SceneLoading");
    // Kept inactive until the end, so that SceneLoading does not start before its references are
    // set.
    root->SetActive(false);
    racemenu::MakeMenuCanvas(root, 40);
    auto* s = root->AddComponent<SceneLoading>();

    const Color backdrop{0.05f, 0.06f, 0.1f, 1};
    const Color plate{0.1f, 0.12f, 0.19f, 1};
    const Color caption{0.62f, 0.68f, 0.8f, 1};
    Fill("Backdrop", root, {1280, 720}, {0, 0}, backdrop);

    GameObject* maps = Element("Maps", root, {1280, 720}, {0, 0});
    // 16 larger than a picture both ways and on the same centre, which leaves a rim of 8 on each
    // side. It must be created before the pictures to lie behind them.
    Fill("Frame", maps, {576, 331}, {-250, 40}, {0.35f, 0.38f, 0.48f, 1});
    s->map1Image = MapPicture("map1Image", maps, kMapLooks[0]);
    s->map2Image = MapPicture("map2Image", maps, kMapLooks[1]);
    s->map3Image = MapPicture("map3Image", maps, kMapLooks[2]);
    s->map4Image = MapPicture("map4Image", maps, kMapLooks[3]);

    s->txtGameMode = Label("txtGameMode", root, "", 44, {1200, 70}, {0, 300});

    // The race's facts beside the picture: a caption over each value.
    GameObject* facts = Fill("Facts", root, {420, 331}, {330, 40}, plate);
    // The captions are 90 apart (125, 35, -55), each with its value 37 to 40 below it.
    Label("txtMapCaption", facts, "نقشه", 24, {380, 34}, {0, 125}, caption);
    s->txtMapName = Label("txtMapName", facts, "", 32, {380, 44}, {0, 88});
    Label("txtLightCaption", facts, "زمان", 24, {380, 34}, {0, 35}, caption);
    s->txtLight = Label("txtLight", facts, "", 32, {380, 44}, {0, -2});
    Label("txtScoreFactorCaption", facts, "ضریب امتیاز", 24, {380, 34}, {0, -55}, caption);
    s->txtScoreFactor = Label("txtScoreFactor", facts, "", 36, {380, 48}, {0, -95});

    // The three current missions, each with its mark when done; a row without a mission
    // stays empty, so it shows nothing.
    for (int i = 0; i < 3; ++i) {
        // The rows stand at y -175, -229 and -283; being 48 high, they leave gaps of 6.
        GameObject* row = Element("Mission" + std::to_string(i + 1), root, {1000, 48}, {0, -175 - i * 54.0f});
        SceneLoading::MissionData d;
        // The mark sits at the right end, where a Persian line begins. It spans x 456 to 484, and
        // the text box ends at 430, so they never overlap.
        d.tick = Fill("tick", row, {28, 28}, {470, 0}, {0.3f, 0.8f, 0.35f, 1});
        d.tick->SetActive(false);
        d.txtDescription = Label("txtDescription", row, "", 24, {900, 44}, {-20, 0});
        s->missionData.push_back(d);
    }

    // The box reaches down to y -357, just inside the lower edge at -360.
    s->txtTip = Label("txtTip", root, "", 26, {1200, 44}, {0, -335}, {0.98f, 0.85f, 0.45f, 1});
    s->tips = {
        "با حرکت مویی در سرعت بالای ۱۰۰ امتیاز بیشتری بگیرید",
        "در جاده دوطرفه حرکت در مسیر مخالف امتیاز سه برابر دارد",
        "با دکمه دوربین نمای مسابقه را عوض کنید",
        "سپر یک تصادف را بی اثر می کند",
    };
    root->SetActive(true);
}

}  // namespace

void LoadingScenes::Register() { engine::SceneCatalog::Register("SceneLoading", BuildSceneLoading); }
