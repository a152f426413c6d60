// The rules under the customisation screens: how parts and decals are painted, the interior
// colours' stored text, the plate filter and font sizes, the packaged data, and part rows
// that do not read.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DbException.h"
#include "game/data/Security.h"
#include "game/garage/ChangePlate.h"
#include "game/garage/CustomizeData.h"
#include "game/garage/Decal.h"
#include "game/garage/PlateFontSetter.h"
#include "game/garage/Rim.h"
#include "game/garage/RimManager.h"
#include "game/world/CarAssembly.h"
#include "game/world/IntriorColorManager.h"
#include "tests/support/CustomizeFixture.h"

namespace {

using engine::GameObject;

// A model holding one part renderer under the tag, with its own template material.
GameObject* PartModel(const std::string& tag, std::shared_ptr<engine::Material>& material) {
    GameObject* root = GameObject::Create("Model");
    GameObject* part = GameObject::Create("Part", root);
    part->tag = tag;
    // The caller gets the very pointer the renderer holds, so it can tell paint put on this
    // material from paint put on a copy.
    material = std::make_shared<engine::Material>("Standard");
    material->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    part->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return root;
}

// Reads the material the renderer holds now, which painting may have swapped for another. It
// relies on PartModel's shape: the first child of the root carries the renderer, and there is no
// null check on the way.
engine::Color ColorOf(GameObject* root) {
    return root->transform()
        .children()
        .front()
        ->gameObject()
        ->GetComponent<engine::MeshRenderer>()
        ->sharedMaterial()
        ->GetColor("_Color");
}

using CustomizePaintTest = CustomizeFixture;

// Colour ids 0 and 10 share one grey, 200 in each channel, so an unset colour still paints. The
// stock spoiler keeps the template's 0.5 grey even when a colour is asked for.
TEST_F(CustomizePaintTest, PartsArePaintedOnTheirOwnMaterialsAndColourZeroIsTen) {
    struct Case {
        const char* tag;
        const char* spoiler;
        int colorId;
        engine::Color want;
    } cases[] = {
        {"Rim", nullptr, 0, {200 / 255.f, 200 / 255.f, 200 / 255.f, 1}},
        {"Rim", nullptr, 3, {1, 51 / 255.f, 0, 1}},
        {"Spoiler", "Pride Hatch Spoiler2", 0, {200 / 255.f, 200 / 255.f, 200 / 255.f, 1}},
        {"Spoiler", "Pride Hatch Spoiler2", 14, {0, 0, 102 / 255.f, 1}},
        {"Spoiler",
         "Pride Hatch Spoiler1",
         14,
         {0.5f, 0.5f, 0.5f, 1}},  // the stock lip is never painted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.colorId));
        std::shared_ptr<engine::Material> shared;
        GameObject* model = PartModel(c.tag, shared);
        // A null spoiler name marks a rim case; the spoiler call also needs the name, since the
        // name decides whether it paints at all.
        if (c.spoiler)
            CarAssembly::PaintSpoiler(model, c.spoiler, c.colorId);
        else
            CarAssembly::PaintRims(model, c.colorId);
        const engine::Color got = ColorOf(model);
        // One step of an 8-bit channel is about 0.0039, so a tolerance of 0.001 still tells
        // neighbouring shades apart.
        EXPECT_NEAR(got.r, c.want.r, 1e-3);
        EXPECT_NEAR(got.g, c.want.g, 1e-3);
        EXPECT_NEAR(got.b, c.want.b, 1e-3);
        // The template's material is left as it was.
        EXPECT_NEAR(shared->GetColor("_Color").r, 0.5f, 1e-6);
    }
}

// The name is looked at before the colour: "none" comes out with alpha 0 although it is marked
// colourable and given colour 3. A decal that takes no colour ignores the id and prints near
// white.
TEST_F(CustomizePaintTest, ADecalPrintsInItsColourNearWhiteOrNotAtAll) {
    struct Case {
        const char* name;
        bool colourable;
        int colorId;
        engine::Color want;
    } cases[] = {
        {"Decal1", true, 3, {1, 51 / 255.f, 0, 1}},
        {"Decal1", true, 0, {200 / 255.f, 200 / 255.f, 200 / 255.f, 1}},
        {"Decal2", false, 3, {0.996f, 0.996f, 0.988f, 1}},
        {"none", true, 3, {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<engine::Material> paint;
        GameObject* model = PartModel("CarBody", paint);
        GameObject* holder = GameObject::Create("Decal");
        auto* decal = holder->AddComponent<Decal>();
        decal->decalName = c.name;
        decal->isColorable = c.colourable;
        decal->colorMask = true;
        decal->RefreshDecalColr(model, c.colorId);
        // Read through the pointer from PartModel, not through the renderer: the decal's colour is
        // expected on the body's own material, in a property apart from the body paint in _Color.
        const engine::Color got = paint->GetColor("_DiffuseColor");
        EXPECT_NEAR(got.r, c.want.r, 1e-3);
        EXPECT_NEAR(got.g, c.want.g, 1e-3);
        EXPECT_NEAR(got.b, c.want.b, 1e-3);
        EXPECT_NEAR(got.a, c.want.a, 1e-3);
    }
}

// The selected colour leads whether or not it is owned, then the owned ones follow in their order
// with repeats skipped. With 9 selected and 3, 4 owned the text is 9-3-4; with 5 selected and 5,
// 2, 5, 2 owned it is 5-2.
TEST(IntriorColors, TheFittedColourGoesFirstAndEveryOwnedOneStaysOnce) {
    struct Case {
        int selected;
        std::vector<std::string> owned;
        const char* want;
    } cases[] = {
        {4, {"3", "4"}, "4-3"}, {3, {"3", "4"}, "3-4"},           {9, {"3", "4"}, "9-3-4"},
        {5, {}, "5"},           {5, {"5", "2", "5", "2"}, "5-2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntriorColorManager::CreateIntriorColorString(c.selected, c.owned), c.want);
}

// The text ends at the first bad character instead of skipping it, so AB,CD gives AB and not ABCD.
// A bad first character therefore leaves an empty plate.
TEST(PlateText, IsCutAtTheFirstCharacterAPlateCannotHold) {
    // One literal below is split before CD because C and D are hex digits and would otherwise be
    // read into the \xA7 escape.
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Korvand 12", "Korvand 12"},
        {"AB,CD", "AB"},  // a comma after two letters leaves the two letters
        {"a!\"#$%&'()*+_.{}~`<>?[", "a!\"#$%&'()*+_.{}~`<>?["},
        {"12-34", "12"},
        {"ok/no", "ok"},
        {"\xD8\xA7\xD9\x84\xD9\x81", ""},  // Persian letters
        {"AB\xD8\xA7"
         "CD",
         "AB"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangePlate::FilterPlate(c.typed), c.kept) << c.typed;
}

// The length is the index into the table: length 2 takes the third entry, 30. Lengths 4 and 40 lie
// past the four entries and take the last one, 26.
TEST(PlateText, FontSizeFollowsTheLengthAndKeepsTheLastSizeBeyondTheTable) {
    const std::vector<int> sizes{32, 32, 30, 26};
    struct Case {
        std::size_t length;
        int size;
    } cases[] = {{0, 32}, {2, 30}, {3, 26}, {4, 26}, {40, 26}};
    for (const Case& c : cases)
        EXPECT_EQ(PlateFontSetter::SizeFor(sizes, c.length), c.size) << c.length;
    // An empty table has no last entry to fall back on, so the size is 0.
    EXPECT_EQ(PlateFontSetter::SizeFor({}, 3), 0);
}

TEST(CustomizeDataText, ReadsItsLinesAndRefusesTheOnesThatDoNotRead) {
    // The good lines come first and broken lines with the same keys follow, so each check below
    // also shows that a refused line leaves the earlier value alone. Refused are a word for a
    // factor, a length of 99, a font list with one bad entry, and a range whose minimum 3 exceeds
    // its maximum 1.
    const CustomizeData d = CustomizeData::Parse(
        "# a "
        "comment\nrim\tTire1\nrim\tTire2\nspoiler\tSpoiler1\ndecal\tnone\nswatch\tBody\t1."
        "8\nplateLength\t8\n"
        "plateFont\t32,30,28\nplateChars\t!#\nsuspension\t-1\t2\n"
        "swatch\tRim\tbig\nplateLength\t99\nplateFont\t32,x\nsuspension\t3\t1\nwheel\tTire1\n");
    EXPECT_EQ(d.rims, (std::vector<std::string>{"Tire1", "Tire2"}));
    EXPECT_EQ(d.spoilers, (std::vector<std::string>{"Spoiler1"}));
    EXPECT_EQ(d.decals, (std::vector<std::string>{"none"}));
    EXPECT_FLOAT_EQ(d.swatchFactors.at("Body"), 1.8f);
    // The bad factor leaves no entry at all, not an entry of zero.
    EXPECT_EQ(d.swatchFactors.count("Rim"), 0u);
    EXPECT_EQ(d.plateLength, 8);
    EXPECT_EQ(d.plateFontSizes, (std::vector<int>{32, 30, 28}));
    EXPECT_EQ(d.plateChars, "!#");
    EXPECT_FLOAT_EQ(d.suspensionMin, -1);
    EXPECT_FLOAT_EQ(d.suspensionMax, 2);
}

TEST(CustomizeDataText, ThePackagedDataHoldsAFontSizeForEveryPlateLength) {
    const CustomizeData d = CustomizeData::Load();
    // Lengths run from 0 to plateLength inclusive, hence one more size than the length. Changing
    // the packaged length means changing the font list with it.
    EXPECT_EQ(d.plateFontSizes.size(), static_cast<std::size_t>(d.plateLength) + 1);
    EXPECT_FALSE(d.rims.empty());
    EXPECT_EQ(d.rims.front(), "Tire1");
    EXPECT_EQ(d.spoilers.front(), "Spoiler1");
    EXPECT_EQ(d.decals.front(), "none");
    // The screen must not let a player type more than a car's plate can hold.
    EXPECT_LE(static_cast<std::size_t>(d.plateLength), Car::kMaxPlateLength);
}

TEST_F(CustomizePaintTest, PartRowsThatDoNotReadOrHaveNoPageAreLeftOutAndTheRestLoads) {
    using testdb::Plain;
    // The two rows fail for different reasons: Tire9 has no page among the four made below, while
    // Tire4 has one but carries a flag that is neither true nor false.
    db->Insert("E", {12LL, 1LL, 3LL, Plain("Pride Hatch Tire9"), Plain("-"), Plain("false"),
                     Plain("false")});
    db->Insert("E", {13LL, 1LL, 3LL, Plain("Pride Hatch Tire4"), Plain("-"), Plain("maybe"),
                     Plain("false")});
    OpenGarage();
    GameObject* holder = GameObject::Create("Rims");
    auto* manager = holder->AddComponent<RimManager>();
    for (const char* name : {"Tire1", "Tire2", "Tire3", "Tire4"}) {
        auto* rim = GameObject::Create(name, holder)->AddComponent<Rim>();
        rim->rimName = name;
        // Taken before the push, so the index equals the rim's place in the list.
        rim->index = static_cast<int>(manager->rims.size());
        rim->colorMask = true;
        manager->rims.push_back(rim);
    }
    // Only messages from the load that follows may be counted.
    logs.clear();
    manager->SetDefaultRim(nullptr, nullptr);
    EXPECT_TRUE(manager->started);
    // Row 11 is Tire3's, so it must land on the third page.
    EXPECT_EQ(manager->rims[2]->rimId, 11);  // the rows after the refused ones are read
    EXPECT_TRUE(manager->rims[2]->owned);
    EXPECT_EQ(manager->rims[3]->rimId, 0);  // its owned flag does not read
    int refused = 0;
    // The whole condition adds at most one per line, so a message matching both texts is not
    // counted twice.
    for (const std::string& line : logs)
        refused += line.find("Tire9") != std::string::npos ||
                   line.find("rim row does not read") != std::string::npos;
    EXPECT_EQ(refused, 2);
}

TEST_F(CustomizePaintTest, AModelWearsItsRecordsPartColoursAndAMissingRimRowIsRefused) {
    OpenGarage();
    Car car = ShownCar();  // its stock rim's row has colour 7
    GameObject* model = CarAssembly::InstanciateGarageCar(
        car, {30, 0, 0}, engine::Quaternion::identity(), Car::CarQuality::low);
    ASSERT_NE(model, nullptr);
    int painted = 0;
    for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->gameObject()->CompareTag("Rim")) {
            // Colour 7 has a green of 200, well away from the green of an unpainted template.
            EXPECT_NEAR(r->sharedMaterial()->GetColor("_Color").g, 200 / 255.f, 1e-3);
            ++painted;
        }
    // Without this count the loop would pass on a model with no rims; one tagged renderer is
    // expected for each wheel.
    EXPECT_EQ(painted, 4);
    Rim probe;
    // A rim name without a row must throw, so that a caller cannot go on with an empty rim.
    EXPECT_THROW(probe.LoadRimByTireName("Pride Hatch Tire8", true), DbException);
}

TEST_F(CustomizePaintTest,
       AnotherPlayersCarIsPaintedFromItsRecordAndTheOwnCarIsRefreshedFromTheTables) {
    OpenGarage();
    Car& own = ShownCar();
    GameObject* model = Model();
    ASSERT_TRUE(model);
    // Another player's look of the same car: nothing of it is stored.
    Car member = own;
    // The copy alone is changed, while own stays a reference to the shown car. Each part gets a
    // different colour id, so paint landing on the wrong part is noticed. In the interior text
    // 20-1 the first colour, 20, is the fitted one.
    member.colorId = 3;
    member.windowColorId = 20;
    member.tireName = "Pride Hatch Tire3";
    member.rimColorId = 14;
    member.intriorColorId = "20-1";
    CarAssembly::RefreshRims(member, model, member.tireName);
    CarAssembly::RefreshClubCarColor(member, model);
    auto colorOf = [&](const std::string& tag) {
        for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->gameObject()->CompareTag(tag)) return r->sharedMaterial()->GetColor("_Color");
        // No real channel is negative, so a missing tag fails the comparison instead of passing by
        // chance.
        return engine::Color{-1, -1, -1, -1};
    };
    EXPECT_NEAR(colorOf("CarBody").r, 1, 1e-3);
    EXPECT_NEAR(colorOf("Window").b, 250 / 255.f, 1e-3);
    EXPECT_NEAR(colorOf("Rim").b, 102 / 255.f, 1e-3);
    EXPECT_NEAR(colorOf("Intrior").b, 250 / 255.f, 1e-3);
    // The tables still hold body colour 1 and colour 20 on rim row 11: painting the other player's
    // look wrote nothing.
    EXPECT_EQ(db->Query("select b from A where a=1")[0][0], "1");
    EXPECT_EQ(db->Query("select c from E where a=11")[0][0], "20");
    // The own car comes back as stored, with its stored parts.
    db->Exec("update A set i='" + Security::Encrypt("Pride Hatch Tire2") + "' where a=1");
    // The rim was changed in the table only, so own still names the old one until this call reads
    // the row again. It must also undo the other player's paint left on the model.
    CarAssembly::RefreshAllItems(own, model);
    EXPECT_EQ(own.tireName, "Pride Hatch Tire2");
    EXPECT_NEAR(colorOf("CarBody").r, 10 / 255.f, 1e-3);
    EXPECT_NEAR(colorOf("Intrior").r, 1, 1e-3);  // its fitted interior colour 3
    bool fitted = false;
    // rfind from position 0 is a prefix test, so a suffix such as (Clone) on the object's name
    // does no harm.
    for (auto* t : model->GetComponentsInChildren<engine::Transform>(true))
        fitted = fitted || t->gameObject()->name.rfind("Tire2", 0) == 0;
    EXPECT_TRUE(fitted);
}

}  // namespace
