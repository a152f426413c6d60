/*
 * Walks through the tutorial packs in order, instantiating one step prefab at a time. A finished
 * step calls SetTutorialFinished, which advances the index or stores the pack as completed, and
 * then loads the next step. A pack whose career stage is not reached yet is passed over silently
 * until CheckForNextTutorial or another load asks again. The level-based tutorial has its own
 * reference and does not use the pack index.
 */
#include "game/garage/TutorialManager.h"

#include "engine/app/Debug.h"
#include "engine/scene/Prefabs.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/garage/MainMenu.h"

void TutorialManager::Start() { StartCoroutine(StartWhenGarageIsUp()); }

engine::Routine TutorialManager::StartWhenGarageIsUp() {
    // The manager comes up with the start-up's services; its steps stand over the garage's
    // menus, so it begins once the main menu is there.
    while (!MainMenu::instance()) co_await engine::NextFrame{};
    if (ExistAnotherTutorial()) LoadNextTutorial();
    CheckForLevelBasedTutorial();
}

bool TutorialManager::ExistAnotherTutorial() const {
    // The pack after the last completed one is the current pack: with 3 packs, a last completed 1
    // leaves pack 2, and 2 leaves none.
    return StaticValues::lastCompletedTutorialPack + 1 < static_cast<int>(tutorialPacks.size());
}

void TutorialManager::LoadNextTutorial() {
    const int p = StaticValues::lastCompletedTutorialPack + 1;
    if (p < 0 || p >= static_cast<int>(tutorialPacks.size())) return;
    const TutorialPack& pack = tutorialPacks[static_cast<std::size_t>(p)];
    // Level 0 passes at once; level 5 is held back while careerNumber is 4.
    if (pack.level != 0 && (pack.level < 0 || pack.level > StaticValues::careerNumber)) return;
    if (tutorialIndex < 0 || tutorialIndex >= static_cast<int>(pack.tutorials.size())) {
        engine::Debug::LogWarning("tutorials: the pack \"" + pack.name + "\" has no step " +
                                  std::to_string(tutorialIndex));
        return;
    }
    // The pack's step already waits (the finish board asks again after every career race).
    if (currentStep_) return;
    const std::string& name = pack.tutorials[static_cast<std::size_t>(tutorialIndex)];
    if (!engine::Prefabs::Has(name)) {
        engine::Debug::LogWarning("tutorials: the step \"" + name + "\" is not in this build");
        return;
    }
    currentStep_ = engine::Prefabs::Instantiate(name);
}

// Called by a step through TutorialBase::Finish, possibly while its object still exists.
void TutorialManager::SetTutorialFinished() {
    isTutorialActived = false;
    // Must be cleared before LoadNextTutorial, which returns early while a current step is set.
    currentStep_ = nullptr;
    ++tutorialIndex;
    const int p = StaticValues::lastCompletedTutorialPack + 1;
    // In a pack of two steps, the index going from 0 to 1 loads the second step; going from 1 to 2
    // completes the pack and starts the next one at 0.
    if (p >= 0 && p < static_cast<int>(tutorialPacks.size()) &&
        tutorialIndex >= static_cast<int>(tutorialPacks[static_cast<std::size_t>(p)].tutorials.size())) {
        tutorialIndex = 0;
        StaticValues::lastCompletedTutorialPack += 1;
        StaticValues::UpdateData(StoredKeys::lastCompletedTutorialPack,
                                 std::to_string(StaticValues::lastCompletedTutorialPack));
        if (!ExistAnotherTutorial()) return;
    }
    LoadNextTutorial();
}

void TutorialManager::CheckForNextTutorial() {
    if (ExistAnotherTutorial()) LoadNextTutorial();
}

void TutorialManager::CheckForLevelBasedTutorial() {
    // Begins at level 5, and only until the club tutorial counts as viewed.
    if (StaticValues::level <= 4 || StaticValues::clubTutorialViewed) return;
    // One club tutorial at a time: a level-up while one waits makes no second one.
    if (levelBasedStep_) return;
    // Only the first step of the first pack is used, so both lists must be non-empty before
    // front() is called.
    if (levelBasedTutorial.empty() || levelBasedTutorial.front().tutorials.empty()) return;
    const std::string& name = levelBasedTutorial.front().tutorials.front();
    if (!engine::Prefabs::Has(name)) {
        engine::Debug::LogWarning("tutorials: the step \"" + name + "\" is not in this build");
        return;
    }
    levelBasedStep_ = engine::Prefabs::Instantiate(name);
}
