/*
 * Exercises the input field, drop-down, layout groups, audio source and asset references without a
 * window. Input is fed through static calls on Input, and Step or Advance lets the components
 * react before the results are read. Layouts are instead asked for directly with SetLayout, so
 * their tests need no frame. Focus, the audio mixer and the resource root are shared by the whole
 * process, which is why tests clear, restore or check them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/AssetLoader.h"
#include "game/ui/TypedLineLayout.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class ControlsTest : public EngineFixture {
protected:
    // Gives the new object a rectangle of the wanted size; a null parent is used for objects that
    // stand at the top of the scene.
    GameObject* Element(const std::string& name, GameObject* parent, Vector2 size) {
        auto* go = GameObject::Create(name, parent);
        RectTransform::Of(go)->sizeDelta = size;
        return go;
    }
};

TEST_F(ControlsTest, InputFieldTakesTypedTextWithinItsLimitAndKind) {
    auto* go = Element("field", nullptr, {200, 40});
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = go->AddComponent<engine::Text>();
    // Five letters are typed below and the last one must be dropped.
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    engine::Input::AddInputString("ab");
    Step();
    // The letters typed without focus are used up by that step: they do not turn up in the text
    // once the field is active.
    EXPECT_EQ(field->text(), "");  // not focused
    field->ActivateInputField();
    engine::Input::AddInputString("\u0633\u0644\u0627\u0645\u0645");  // five Persian letters
    Step();
    EXPECT_EQ(field->text(), "\u0633\u0644\u0627\u0645");  // four UTF-16 units
    // The label shows the typed line as the game lays it out: shaped, right to left.
    EXPECT_EQ(field->textComponent->text(), TypedLineLayout::Lay(field->text()).shown);
    // Four letters become three glyphs, listed left to right: a lone meem, the joined lam-alef,
    // then the opening form of seen. The stored text keeps its plain letters.
    EXPECT_EQ(field->textComponent->text(), "\u0645\uFEFC\uFEB3");
    // The key is down for one step and then let go, so exactly one letter is removed.
    engine::Input::SetKey(engine::KeyCode::Backspace, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Backspace, false);
    EXPECT_EQ(field->text(), "\u0633\u0644\u0627");
    // Return ends the edit: focus goes, and the listener receives the final text.
    engine::Input::SetKey(engine::KeyCode::Return, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Return, false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "\u0633\u0644\u0627");

    struct Case {
        engine::InputField::ContentType type;
        std::string in, out;
    };
    using T = engine::InputField::ContentType;
    for (const Case& c : {Case{T::IntegerNumber, "-12a3.4", "-1234"}, Case{T::DecimalNumber, "1.2.3", "1.23"},
                          Case{T::Alphanumeric, "a-b_9", "ab9"}, Case{T::Standard, "a\nb", "ab"}}) {
        // Zero means no limit. With the earlier limit of 4, the five characters of "-1234" would
        // not fit.
        field->characterLimit = 0;
        field->contentType = c.type;
        // Text set from code passes through the same kind of filter: the integer keeps its leading
        // minus but loses the letter and the point, the decimal keeps its first point, and the
        // standard single line loses the line break.
        field->setText(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
    }
}

TEST_F(ControlsTest, DropdownPicksFromItsOpenList) {
    auto* go = Element("dd", nullptr, {200, 40});
    auto* dd = go->AddComponent<engine::Dropdown>();
    dd->captionText = Element("caption", go, {100, 20})->AddComponent<engine::Text>();
    dd->AddOptions({"low", "medium", "high"});
    int picked = -1;
    dd->onValueChanged.AddListener([&](int v) { picked = v; });
    dd->Select(2);
    EXPECT_EQ(dd->value(), 0);  // closed: nothing picked
    dd->Show();
    // The same call now works because the list is open. It reports the index, closes the list and
    // updates the caption.
    dd->Select(2);
    EXPECT_EQ(picked, 2);
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->captionText->text(), "high");
    dd->setValue(9);
    EXPECT_EQ(dd->value(), 2);  // clamped to the options
}

TEST_F(ControlsTest, LayoutGroupsPlaceTheirActiveChildren) {
    auto* row = Element("row", nullptr, {400, 100});
    auto* h = row->AddComponent<engine::HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(RectTransform::Of(Element("k", row, {50, 30})));
    // The preferred width of 80 takes the place of this child's own 50 in the row.
    kids[1]->gameObject()->AddComponent<engine::LayoutElement>()->preferredWidth = 80;
    // An inactive child must take neither width nor spacing; its 999 would be plain to see in the
    // sums below.
    Element("hidden", row, {999, 30})->SetActive(false);
    h->SetLayout();
    auto left = [](RectTransform* r) { return r->GetWorldCorners()[0].x; };
    // The first child is 50 wide and the gap is 20, so the second starts 70 further on. The second
    // counts as 80, so the third starts 100 after it.
    EXPECT_FLOAT_EQ(left(kids[1]) - left(kids[0]), 70);
    EXPECT_FLOAT_EQ(left(kids[2]) - left(kids[1]), 100);
    EXPECT_FLOAT_EQ(h->PreferredSize().x, 10 + 50 + 20 + 80 + 20 + 50 + 10);

    auto* list = Element("list", nullptr, {200, 10});
    auto* v = list->AddComponent<engine::VerticalLayoutGroup>();
    v->spacing = 4;
    for (int i = 0; i < 3; ++i) Element("item", list, {200, 40});
    auto* fitter = list->AddComponent<engine::ContentSizeFitter>();
    fitter->SetLayout();
    // Three items of 40 and two gaps of 4 make 128; the fitter replaces the starting height of 10.
    EXPECT_FLOAT_EQ(RectTransform::Of(list)->rect().height, 128);

    auto* grid = Element("grid", nullptr, {330, 300});
    auto* g = grid->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(RectTransform::Of(Element("c", grid, {1, 1})));
    g->SetLayout();
    // Three cells and two gaps need 320 of the 330 available, and a fourth would need 430, so the
    // last cell opens a second row. That row lies one cell and one gap lower: 50 + 10 = 60. The
    // third cell stands two steps of 110 to the right.
    EXPECT_FLOAT_EQ(cells[3]->GetWorldCorners()[1].y - cells[0]->GetWorldCorners()[1].y, -60);
    EXPECT_FLOAT_EQ(cells[2]->GetWorldCorners()[0].x - cells[0]->GetWorldCorners()[0].x, 220);
}

TEST_F(ControlsTest, SourcesPlayForTheClipsLengthTimesThePitchOrLoop) {
    auto* mixer = engine::NullAudioMixer::Current();
    // The mixer is shared, so records from earlier sounds must go before they are counted by name.
    mixer->Clear();
    auto clip = engine::AudioClip::Create("beep", std::vector<std::int16_t>(22050), 22050);  // 1 s
    EXPECT_FLOAT_EQ(clip->length(), 1);
    auto* go = GameObject::Create("speaker");
    auto* src = go->AddComponent<engine::AudioSource>();
    src->clip = clip;
    src->pitch = 2;
    src->Play();
    Advance(0.4);
    EXPECT_TRUE(src->isPlaying());
    Advance(0.2);
    EXPECT_FALSE(src->isPlaying());  // half a second at double speed
    ASSERT_EQ(mixer->Played("beep").size(), 1u);
    EXPECT_TRUE(mixer->Played("beep")[0].ended);
    src->pitch = 1;
    src->loop = true;
    src->Play();
    // The one-shot plays beside the looping clip and leaves it running.
    src->PlayOneShot(clip, 0.5f);
    Advance(2.5);
    EXPECT_TRUE(src->isPlaying());
    // At normal pitch, 2.5 seconds are two full rounds of the one-second clip and half of the
    // third.
    EXPECT_NEAR(src->time(), 0.5, 0.05);
    EXPECT_EQ(mixer->playingCount(), 1);  // the one-shot is over
    src->mute = true;
    Step();
    // The one-shot was started last and holds the last record, so the loop's is the one before it.
    const auto& loopRecord = mixer->records()[mixer->records().size() - 2];
    EXPECT_FALSE(loopRecord.ended);
    EXPECT_FLOAT_EQ(loopRecord.settings.volume, 0);  // muted, still playing
    // Destroying the object must stop its loop at once, with no step in between.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(mixer->playingCount(), 0);
    // A damaged sound file is refused.
    EXPECT_EQ(engine::AudioClip::FromWav("RIFF....WAVEdata", "bad"), nullptr);
}

TEST_F(ControlsTest, AssetReferencesFindSheetsByNameAndRefuseOtherKinds) {
    namespace fs = std::filesystem;
    // The resource root is global, so it is kept here and put back at the end for the tests that
    // follow.
    const std::string saved = engine::Resources::root();
    const std::string root = dataDir + "/res";
    fs::create_directories(root + "/Logos");
    {
        std::string png = engine::Picture::Solid(8, 4, 0xffffffff, "logos")->EncodePng();
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // fully written before anything loads them.
        std::ofstream(root + "/Logos/makers.png", std::ios::binary) << png;
        // Each line names a part and gives its x, y, width and height. The two parts split the 8
        // by 4 picture into halves, so the second starts at x 4.
        std::ofstream(root + "/Logos/makers.png.sheet") << "Pars 0 0 4 4\nSaipa 4 0 4 4\n";
        std::ofstream(root + "/note.txt") << "hello";
    }
    engine::Resources::SetRoot(root);
    auto saipa = AssetLoader{"Logos/makers", "Saipa"}.GetAsset<engine::Sprite>();
    ASSERT_NE(saipa, nullptr);
    EXPECT_EQ(saipa->name, "Saipa");
    EXPECT_FLOAT_EQ(saipa->rect.x, 4);
    auto other = AssetLoader{"Logos/makers", "Nobody"}.GetAsset<engine::Sprite>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->name, "Pars");  // no match: the first picture at the path
    // The outer parentheses are needed: the comma inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ((AssetLoader{"Logos/none", "x"}.GetAsset<engine::Sprite>()), nullptr);
    // The file exists but holds text, so asking for a sprite gives null, while asking for a text
    // asset gives its contents.
    EXPECT_EQ((AssetLoader{"note", "x"}.GetAsset<engine::Sprite>()), nullptr);
    EXPECT_EQ((AssetLoader{"note", "x"}.GetAsset<engine::TextAsset>())->text, "hello");
    EXPECT_EQ((AssetLoader{"../secret", "x"}.GetAsset<engine::TextAsset>()), nullptr);
    engine::Resources::SetRoot(saved);
}

TEST_F(ControlsTest, ADestroyedOrSwitchedOffControlKeepsNoFocusNorOpenList) {
    auto* go = Element("field", nullptr, {200, 40});
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = go->AddComponent<engine::Text>();
    field->ActivateInputField();
    ASSERT_TRUE(engine::Input::hasKeyboardFocus());
    engine::Object::Destroy(go);
    // The step lets the destruction take effect before the focus is checked.
    Step();
    EXPECT_FALSE(engine::Input::hasKeyboardFocus()) << "a destroyed field still takes the back key";

    auto* other = Element("field2", nullptr, {200, 40});
    auto* f2 = other->AddComponent<engine::InputField>();
    f2->ActivateInputField();
    f2->setInteractable(false);
    Step();
    EXPECT_FALSE(f2->isFocused());
    EXPECT_FALSE(engine::Input::hasKeyboardFocus());

    auto* ddo = Element("dd", nullptr, {200, 40});
    auto* dd = ddo->AddComponent<engine::Dropdown>();
    dd->AddOptions({"a", "b"});
    dd->Show();
    ASSERT_TRUE(dd->expanded());
    ASSERT_TRUE(dd->list());
    // The list counts as closed at once; the focus and the list's objects are checked after the
    // next step.
    dd->setEnabled(false);
    EXPECT_FALSE(dd->expanded());
    Step();
    EXPECT_FALSE(engine::Input::hasKeyboardFocus());
    EXPECT_EQ(ddo->transform().childCount(), 0) << "the list and its cover are gone";
}
