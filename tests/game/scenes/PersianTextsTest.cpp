// Every Persian label of every scene is shaped whole: a word that mixes the shaper's letters
// with a character it does not know (a zero-width non-joiner, the Persian semicolon) would be
// drawn unjoined and backwards; and no punctuation mark is drawn apart from its word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/PersianFix.h"
#include "game/ui/PersianText.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/RaceFixture.h"

namespace {

// The words of `text` that the shaper would leave unshaped although they hold its letters.
std::vector<std::string> UnshapedWords(const std::string& text) {
    std::vector<std::string> bad;
    std::u16string word;
    auto close = [&] {
        bool letter = false, other = false;
        for (char16_t c : word) {
            if (PersianFix::GetIndex(c) >= 0) letter = true;
            else if ((c >= 0x0600 && c <= 0x06FF) || c == 0x200C || c == 0x200D) other = true;
        }
        if (letter && other) bad.push_back(engine::ToUtf8(word));
        word.clear();
    };
    for (char16_t c : engine::ToUtf16(text)) {
        if (PersianFix::separators.find(c) != std::u16string::npos || c == u'\n') close();
        else word += c;
    }
    close();
    return bad;
}

class PersianTextsTest : public RaceFixture {};

TEST_F(PersianTextsTest, TheCheckFindsAWordTheShaperCannotJoin) {
    EXPECT_TRUE(UnshapedWords("گاراژ، امتیاز ۱۲ km/h").empty());
    EXPECT_EQ(UnshapedWords("ماشین\u200cها").size(), 1u);
    EXPECT_EQ(UnshapedWords("انجام شد\u061b بازی").size(), 1u);
}

// The shown words made of punctuation only whose marks the author did not write standing
// apart: a full stop or an exclamation mark wrapped away from its word.
std::vector<std::string> StrayMarks(const PersianText& label) {
    std::vector<std::string> stray;
    const std::u16string source = u" " + engine::ToUtf16(label.persianText) + u" ";
    for (const std::u16string& word : PersianFix::SplitAny(engine::ToUtf16(label.text()), u" \n")) {
        const bool marks = !word.empty() && word.find_first_not_of(PersianFix::separators) == std::u16string::npos;
        if (marks && source.find(u" " + word + u" ") == std::u16string::npos) stray.push_back(engine::ToUtf8(word));
    }
    return stray;
}

void ExpectShapedWhole(const std::vector<PersianText*>& labels) {
    for (PersianText* label : labels) {
        for (const std::string& word : UnshapedWords(label->persianText))
            ADD_FAILURE() << label->gameObject()->name << ": \"" << word << "\" in \"" << label->persianText << "\"";
        for (const std::string& mark : StrayMarks(*label))
            ADD_FAILURE() << label->gameObject()->name << ": \"" << mark << "\" stands alone in \"" << label->persianText << "\"";
    }
}

TEST_F(PersianTextsTest, EveryLabelOfEverySceneAndTemplateIsShapedWhole) {
    GameScenes::RegisterAll();
    for (const std::string& name : engine::Prefabs::Names()) {
        SCOPED_TRACE(name);
        if (engine::GameObject* t = engine::Prefabs::Get(name)) ExpectShapedWhole(t->GetComponentsInChildren<PersianText>(true));
    }
    for (int i = 0; i < engine::SceneCatalog::count(); ++i) {
        const std::string name = engine::SceneCatalog::NameAt(i);
        SCOPED_TRACE(name);
        engine::SceneManager::LoadScene(name);
        Step();
        std::vector<PersianText*> labels;
        for (int s = 0; s < engine::SceneManager::sceneCount(); ++s)
            for (engine::GameObject* root : engine::SceneManager::GetSceneAt(s).GetRootGameObjects())
                for (PersianText* label : root->GetComponentsInChildren<PersianText>(true)) labels.push_back(label);
        ExpectShapedWhole(labels);
    }
}

}  // namespace
