#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/PersianText.h"

// What the economy's screens use of the services around them: the click blocker, the menu
// sounds, the balances bar. The sounds and the bar belong to screens built elsewhere, reached
// through hooks that do nothing until those screens connect them.
class MenuServices {
public:
    static void BlockClicks(float seconds);
    static void PlayClick1() {
        if (port().playClick1) port().playClick1();
    }
    static void PlayClick2() {
        if (port().playClick2) port().playClick2();
    }
    static void PlayLevelUp() {
        if (port().playLevelUp) port().playLevelUp();
    }
    // The balances bar, when one is registered.
    static void RefreshTopMenu();
    static bool IsPlayerFromIran() { return !port().isPlayerFromIran || port().isPlayerFromIran(); }

    static void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& trigger);
    static void SetText(const engine::Ref<PersianText>& label, const std::string& text);
    static void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    // A template text with every "X" (or the given mark) replaced.
    static std::string Replace(std::string text, const std::string& mark, const std::string& value);

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // GameSoundController: PlayClick1, PlayClick2, the level-up sound, the start-race sound and
        // the in-game music.
        std::function<void()> playClick1;
        std::function<void()> playClick2;
        std::function<void()> playLevelUp;
        std::function<void()> playStartRace;
        std::function<void()> playInGameMusic;

        // TopMenu.SetMenu on the registered balances bar.
        std::function<void()> refreshTopMenu;

        // TopMenu.isPlayerFromIran; true until the balances bar connects it.
        std::function<bool()> isPlayerFromIran;

        // TutorialManager.CheckForLevelBasedTutorial.
        std::function<void()> checkForLevelBasedTutorial;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
