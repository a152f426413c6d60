#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "game/data/GameContext.h"

// The first scene's start-up: prepares the engine, opens the database, binds the services,
// makes the private database file ready (moving in an external copy, setting a damaged copy
// aside, installing the packaged one), reads the game state, hands out the wallet, migrates
// old data, issues the start-up server tasks, chooses the graphic level and loads the player's
// cars, while the garage scene loads in the background. The garage replaces this scene once
// all of that is done. Start-up stops on this scene, with its reason in `startupStopped`, when
// it cannot go on without damaging data: a data folder or database file that cannot be
// written, a key setting that does not open the game's data, no usable database.
class SplashScreen : public engine::Behaviour {
    ENGINE_COMPONENT(SplashScreen)

    std::string filePath;  // the packaged database
    std::string path;      // the private database file the game uses
    std::shared_ptr<engine::AsyncOperation> nextScene;  // the background load of "CarGarage"
    engine::Ref<engine::Transform> carCenter;           // where the garage car is built
    bool carsLoaded = false;
    engine::Ref<engine::GameObject> messageBoxAuthenticated;
    engine::Ref<engine::GameObject> messageBoxNotAuthenticated;
    // The message boxes' animators: the objects that carry them (the engine's animator is not
    // there yet; `animatorTrigger` fires a trigger on such an object).
    engine::Ref<engine::GameObject> messageBoxAnimAuthenticated;
    engine::Ref<engine::GameObject> messageBoxNotAnimAuthenticated;

    void Start() override;
    void Update() override;  // the garage switch

    void MessageBoxOk();
    engine::Routine CloseMessageBox();
    engine::Routine StartRoutine();
    engine::Routine LoadNextScene();
    engine::Routine ForceInternal();
    engine::Routine CopyData();
    // Installs the packaged copy (up to kInstallTries times) and reads the game state from it;
    // stops start-up when no try gives a usable file.
    engine::Routine InstallPackagedCopy();
    engine::Routine DangerTasks();
    // The sign-in and cloud restore, started once the state is read (step 9).
    engine::Routine TryConnectGamesService();
    // The driving lessons' entry; nothing in the first scene starts it.
    engine::Routine LoadTutorial();

    // True when the two folder names lead to one folder (probed with a throw-away file).
    static bool PathsSame(const std::string& pth1, const std::string& pth2);
    // The graphic level a device of this memory size starts with: 0 low, 1 medium, 2 high.
    static int GraphicLevelForMemory(int memoryMb);

    // How many times the packaged copy is installed before start-up gives up.
    static constexpr int kInstallTries = 3;


    struct CloudSaveHooks {
        std::function<void()> SignIn;
        std::function<void()> Load;
        std::function<bool()> authenticated;
        std::function<bool()> canNotConnect;
        std::function<bool()> reading;
    };

    // Set when start-up stopped on this scene (see startupStopped).
    bool installFailed = false;

    // "The saved game could not be read; a new game begins."
    static constexpr const char* kSavedGameUnreadable =
        "\u0628\u0627\u0632\u06cc \u0630\u062e\u06cc\u0631\u0647 \u0634\u062f\u0647 "
        "\u062e\u0648\u0627\u0646\u062f\u0647 \u0646\u0634\u062f\u061b \u0628\u0627\u0632\u06cc "
        "\u062a\u0627\u0632\u0647 \u0622\u063a\u0627\u0632 \u0645\u06cc \u0634\u0648\u062f";

private:
    // Ends start-up on this scene with a logged reason.
    void Stop(const std::string& reason);
    // Runs one step that may raise; a raised error stops start-up with `what` and its text.
    bool Run(const char* what, const std::function<void()>& work);
    // What forbids writing anything: the data folder, the key's form, the key on the
    // packaged data. "" when nothing does.
    std::string CheckBeforeWriting() const;
    // Renames the damaged private copy out of the way and tells the player; false (start-up
    // stopped) when it cannot be renamed.
    bool SetAside(const std::string& problem);
    // Runs the updates of the stored data; "" when they ran, kCannotWriteNow when the disk, a
    // lock or the file's rights stopped them (the error in updateError), else what is wrong
    // with the save.
    std::string UpdateProblem(const std::function<void()>& work);
    static constexpr const char* kCannotWriteNow = "cannot write now";
    std::string updateError;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- later layers, connected at start-up ----------------------------------------------
        // Hands the wallet's operations to every class that sets, spends or reads a balance
        // (CoinManager.InitDelegates).
        std::function<void()> handOutWallet;

        // Issues the start-up server tasks on the running server gateway; false when no gateway
        // runs (nothing is sent).
        std::function<bool()> issueServerTasks;

        // Analytics, the click blocker, the click sound, the animators and the cloud save, reached
        // through hooks; each does nothing (or answers "not available") while empty.
        std::function<void()> initAnalytics;
        std::function<void(double)> blockClicks;  // real seconds
        std::function<void()> playClick1;
        std::function<void(engine::GameObject*, const std::string&)> animatorTrigger;

        // Tells the player a text in Persian (a message window of the interface); nothing until
        // the interface connects it. The same goes to the log, in English, always.
        std::function<void(const std::string&)> tellPlayer;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        CloudSaveHooks cloudSave;

        // ---- how start-up went, for the app's report ------------------------------------------
        // Set once the cars are loaded: every step ran.
        bool startupDone = false;

        // Why start-up stopped on the first scene ("" while it has not): a data folder that cannot
        // be written, a key setting that does not open the game's data, a read-only database file,
        // a packaged copy that cannot be installed, a database error.
        std::string startupStopped;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
