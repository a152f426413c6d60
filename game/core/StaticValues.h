#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/SceneLoading.h"
#include "game/core/Setting.h"
#include "game/data/GameContext.h"

// The game-wide state: settings, the choice of the next race, the player's identity, level and
// balances, the mode records, the lifetime driving statistics and the day's bests. Most fields
// mirror one key of the key-value table G (the key named after the field in StoredKeys;
// KeyVocabulary pairs them); LoadData reads the whole table, the setters and UpdateData write
// one key at a time, and UpdatePlayerProfile folds a finished race in. The fields are the
// game's state for the whole run; every boot of the engine is a new run and starts them from
// their start values (RestoreStartValues).
//
// The database holds the authoritative values: the state is read again before every change
// that starts from a stored value. Main thread only.
class StaticValues {
public:
    enum class GameMode {
        random = 0,
        career = 1,
        endless = 2,
        timeTrail = 3,
        freeRide = 4,
        dailyBonus = 5,
        clubEvent = 6,
        clubLocalEvent = 7,
        tutorial = 8
    };
    enum class GameModeDirection { oneWay = 0, twoWay = 1 };

    // One mode's record for one road direction. Times in seconds, distances in km.
    class GameModeDirectionScore {
    public:
        int totalPlay = 0;
        int totalScore = 0;
        int maxScore = 0;
        float totalTime = 0;
        float maxTime = 0;
        float totalDistance = 0;
        float maxDistance = 0;
        int maxTodayScore = 0;  // kept for endless and time trial only
    };

    // The two direction records of one mode.
    class GameModeScore {
    public:
        GameModeDirectionScore oneWay;
        GameModeDirectionScore twoWay;

        int GetTotalPlayNumber() const { return oneWay.totalPlay + twoWay.totalPlay; }
        float GetTotalPlayTime() const { return oneWay.totalTime + twoWay.totalTime; }
        float GetMaxDistance() const {
            return oneWay.maxDistance > twoWay.maxDistance ? oneWay.maxDistance
                                                            : twoWay.maxDistance;
        }
    };

    // What a finished race hands to UpdatePlayerProfile: the race's own values, read from its
    // score keeper (see the template overload below).
    struct RaceResult {
        float score = 0;
        float totalDistance = 0;  // km
        float totalPlayTime = 0;  // s
        int nearMissCount = 0;
        int totalContinuousNearMissCount = 0;
        int maxContinuousNearMissCount = 0;
        int doubleNearMissCount = 0;
        float totalHighSpeedTime = 0, maxHighSpeedTime = 0;
        float totalHighSpeedDistance = 0, maxHighSpeedDistance = 0, maxHighSpeedValue = 0;
        float totalOppositeLineTime = 0, maxOppositeLineTime = 0;
        float totalOppositeLineDistance = 0, maxOppositeLineDistance = 0;
        float maxHighSpeedInOppositeLine = 0;
        int brakeNumber = 0, nitroNumber = 0, hornNumber = 0;
        float totalBrakeTime = 0, maxBrakeTime = 0, totalBrakeDistance = 0, maxBrakeDistance = 0;
        float totalNitroTime = 0, maxNitroTime = 0, totalNitroDistance = 0, maxNitroDistance = 0;
        float totalHornTime = 0, maxHornTime = 0, totalHornDistance = 0, maxHornDistance = 0;
    };

    // ---- settings -------------------------------------------------------------------------
    static inline Setting::GraphicLevel graphicLevel = Setting::GraphicLevel::high;
    static inline Setting::onOrOff musicOn = Setting::onOrOff::on;
    static inline Setting::onOrOff carSound = Setting::onOrOff::on;
    static inline Setting::onOrOff enviromentSound = Setting::onOrOff::on;
    static inline Setting::ControlType controlType = Setting::ControlType::touch;

    // ---- the next or current race ---------------------------------------------------------
    static inline SceneLoading::Map mapName = SceneLoading::Map::random;
    static inline SceneLoading::Light light = SceneLoading::Light::random;
    static inline SceneLoading::Weather weather = SceneLoading::Weather::random;
    static const std::array<std::string, 8> persianGameModeName;
    static const std::array<std::string, 2> persianGameModeDirectionName;
    static inline GameMode gameMode = GameMode::endless;
    static inline GameModeDirection gameModeDirection = GameModeDirection::oneWay;
    static inline bool isGameRunning = false;

    // ---- progress -------------------------------------------------------------------------
    static inline int missionNumber = 1;
    static inline int careerNumber = 0;
    static inline bool serverGetGiftTime = true;
    static inline DateTime giftTime = DateTime::MinValue();
    static inline int lastCarUnlockNotif = 0;
    static inline int lastGameModeUnlockNotif = 0;
    static inline int lastMapUnlockNotif = 0;
    static inline int lastTileSnapping = 0;
    static inline int lastCompletedTutorialPack = 0;

    // ---- build and server ----------------------------------------------------------------
    static inline bool baseUrlSetted = true;
    static inline std::string storeName = "Myket";
    static inline int coinPrize = 0;
    static inline int keyPrize = 0;
    static inline int primaryKeyPrize = 0;
    static inline int currentVersion = 13;
    static inline int onlineVersion = 25;
    static inline std::string currentBuildVersion = "2.6.7";
    static inline int buildNumber = 62;
    static inline std::string platform = "android";
    static inline bool IOcompleted = false;
    static inline std::string notificationString;
    static inline bool appReviewed = false;
    static inline int lastReviewCheck = 0;
    static inline bool telegramPrize = false;
    static inline bool instagramPrize = false;
    static inline bool korvandPrize = false;
    static inline bool tutorialCompleted = false;
    static inline std::string aspectRatio;
    static inline std::string assetBundleHash;
    static inline DateTime lastTodayAnalyticDate{2000, 1, 1, 0, 0, 0};
    static inline std::string clubAssetBundleHash;
    static inline std::string clubLocalEventId;
    static inline std::string playerDetails;

    // ---- the player -----------------------------------------------------------------------
    static inline std::string username;
    static inline std::string userId;
    static inline std::string userStringId;
    static inline std::string profilePictureName = "none";
    static inline bool blocked = false;
    static inline int level = 1;
    static inline int xp = 0;
    // Balances and spent totals of the earlier storage scheme.
    static inline int oldSilverCoinNumber = 0;
    static inline int totalOldSpendedSilverCoin = 0;
    static inline int oldGoldCoinNumber = 0;
    static inline int totalOldSpendedGoldCoin = 0;
    static inline int oldKeyNumber = 0;
    static inline int totalOldSpendedKey = 0;
    // Spent by purpose.
    static inline int totalSilverCoinForBuyCar = 0;
    static inline int totalGoldCoinForBuyCar = 0;
    static inline int totalCoinForUpgradeCar = 0;
    static inline int totalSilverCoinForCustomizeCar = 0;
    static inline int totalGoldCoinForCustomizeCar = 0;

    // ---- mode records ---------------------------------------------------------------------
    static GameModeScore endlessScore;
    static GameModeScore timeTrailScore;
    static GameModeScore dailyBonusScore;

    // ---- lifetime driving statistics ------------------------------------------------------
    static inline int totalNearMiss = 0, maxNearMiss = 0;
    static inline int totalContinuousNearMiss = 0, maxContinuousNearMiss = 0;
    static inline int totalDoubleNearMiss = 0, maxDoubleNearMiss = 0;
    static inline float totalHighSpeedTime = 0, maxHighSpeedTime = 0;
    static inline float totalHighSpeedDistance = 0, maxHighSpeedDistance = 0;
    static inline float maxHighSpeedValue = 0;
    static inline float totalOppositeLineTime = 0, maxOppositeLineTime = 0;
    static inline float totalOppositeLineDistance = 0, maxOppositeLineDistance = 0;
    static inline float maxHighSpeedInOppositeLine = 0;
    static inline int totalBrakeNumber = 0, maxBrakeNumber = 0;
    static inline float totalBrakeTime = 0, maxBrakeTime = 0;
    static inline float totalBrakeDistance = 0, maxBrakeDistance = 0;
    static inline int totalNitroNumber = 0, maxNitroNumber = 0;
    static inline float totalNitroTime = 0, maxNitroTime = 0;
    static inline float totalNitroDistance = 0, maxNitroDistance = 0;
    static inline int totalHornNumber = 0, maxHornNumber = 0;
    static inline float totalHornTime = 0, maxHornTime = 0;
    static inline float totalHornDistance = 0, maxHornDistance = 0;

    // ---- the day's bests and the rest -----------------------------------------------------
    static inline float maxTodayDistance = 0;  // km
    static inline int maxTodayNearMiss = 0;
    static inline float totalCareerPlayTime = 0;  // s
    static inline std::string favoriteClubId;
    static inline bool clubTutorialViewed = false;
    static inline float sensivity = 0.75f;
    static inline int viewedVideoNo = 0;

    // ---- the wallet's values (changed only through CoinManager) ---------------------------
    static inline int silverCoinNo = 0;
    static inline int totalSpendedSilverCoin = 0;
    static inline int goldCoinNo = 0;
    static inline int totalSpendedGoldCoin = 0;
    static inline int keyNumber = 0;
    static inline int totalSpendedKey = 0;

    // ---- constants: the scale of the car statistics ---------------------------------------
    static constexpr float maxSpeed = 111.11f;  // m/s
    static constexpr int maxAcceleration = 20;
    static constexpr int minAcceleration = 2;
    static constexpr int maxSteering = 1000;
    static constexpr int minSteering = 150;
    static constexpr int maxBrake = 60;
    static constexpr int minBrake = 10;

    // ---- queries over the state in memory --------------------------------------------------
    static std::string GetSceneName();
    static std::string GetGameModeName(int gameMode);
    static std::string GetGameModeDirectionName(int direction);
    static int GetRandomGameMode();
    static int GetTotalPlayNumber();
    static float GetTotalGamingTime();
    static float GetTotalPlayTime();
    static float GetMaxDistance();
    static float GetMaxTodayDistance();
    static float GetLastMaxRecord();
    static std::string GetValidString(const std::string& input);

    // ---- loading -------------------------------------------------------------------------
    static void LoadData();
    static void LoadEssensialData();
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetVersion();

    // ---- saving ---------------------------------------------------------------------------
    static void UpdateData(const std::string& key, const std::string& value);
    static void SetVersion(int version);
    // The race's distance so far (km): the car on show gets its odometer from the race's start
    // plus that distance, however often a race saves; the record in memory keeps the start
    // value until the car list is read again after the race.
    static void UpdateCarODO(float totalDistance);
    static void SetLevelNumber(int levelVal);
    static bool IncreaseXpNumber(int changeXpVal);
    static void SetTodayParams();
    static void SetViewedVideoCounter();
    static void SetTotalSilverCoinForBuyCar(int totalCoin);
    static void SetTotalGoldCoinForBuyCar(int totalCoin);
    static void SetTotalCoinForUpgradeCar(int totalCoin);
    static void SetTotalSilverCoinForCustomizeCar(int totalCoin);
    static void SetTotalGoldCoinForCustomizeCar(int totalCoin);
    static void SetSilverCoinNumber2(int coinAmount, bool setTotalCoin);
    static void SetTotalSpendedSilverCoinNumber2(int totalSpendedCoinAmount);
    static void SetGoldCoinNumber2(int coinAmount, bool setTotalCoin);
    static void SetTotalSpendedGoldCoinNumber2(int totalSpendedCoinAmount);
    static void SetKeyNumber2(int keyAmount, bool setTotalKey);
    static void SetTotalSpendedKeyNumber2(int totalSpendedKeyAmount);

    // ---- race end -------------------------------------------------------------------------
    // Folds one finished race into the records. Any score keeper with the race's fields will
    // do (the race's PlayerScore).
    template <class PlayerScoreT>
    static void UpdatePlayerProfile(const PlayerScoreT& playerScore) {
        RaceResult r;
        r.score = playerScore.score;
        r.totalDistance = playerScore.totalDistance;
        r.totalPlayTime = playerScore.totalPlayTime;
        r.nearMissCount = playerScore.nearMissCount;
        r.totalContinuousNearMissCount = playerScore.totalContinuousNearMissCount;
        r.maxContinuousNearMissCount = playerScore.maxContinuousNearMissCount;
        r.doubleNearMissCount = playerScore.doubleNearMissCount;
        r.totalHighSpeedTime = playerScore.totalHighSpeedTime;
        r.maxHighSpeedTime = playerScore.maxHighSpeedTime;
        r.totalHighSpeedDistance = playerScore.totalHighSpeedDistance;
        r.maxHighSpeedDistance = playerScore.maxHighSpeedDistance;
        r.maxHighSpeedValue = playerScore.maxHighSpeedValue;
        r.totalOppositeLineTime = playerScore.totalOppositeLineTime;
        r.maxOppositeLineTime = playerScore.maxOppositeLineTime;
        r.totalOppositeLineDistance = playerScore.totalOppositeLineDistance;
        r.maxOppositeLineDistance = playerScore.maxOppositeLineDistance;
        r.maxHighSpeedInOppositeLine = playerScore.maxHighSpeedInOppositeLine;
        r.brakeNumber = playerScore.brakeNumber;
        r.nitroNumber = playerScore.nitroNumber;
        r.hornNumber = playerScore.hornNumber;
        r.totalBrakeTime = playerScore.totalBrakeTime;
        r.maxBrakeTime = playerScore.maxBrakeTime;
        r.totalBrakeDistance = playerScore.totalBrakeDistance;
        r.maxBrakeDistance = playerScore.maxBrakeDistance;
        r.totalNitroTime = playerScore.totalNitroTime;
        r.maxNitroTime = playerScore.maxNitroTime;
        r.totalNitroDistance = playerScore.totalNitroDistance;
        r.maxNitroDistance = playerScore.maxNitroDistance;
        r.totalHornTime = playerScore.totalHornTime;
        r.maxHornTime = playerScore.maxHornTime;
        r.totalHornDistance = playerScore.totalHornDistance;
        r.maxHornDistance = playerScore.maxHornDistance;
        UpdatePlayerProfile(r);
    }
    static void UpdatePlayerProfile(const RaceResult& playerScore);

    // ---- the key vocabulary of table G ------------------------------------------------------
    // One entry per stored field: its key, the text it is stored as now, and how a stored text
    // is taken back into it (false when the text does not convert; the field is then left
    // unchanged).
    struct StoredKey {
        std::string key;
        std::function<std::string()> write;
        std::function<bool(const std::string&)> read;
    };
    static const std::vector<StoredKey>& KeyVocabulary();

    // The present time of the trusted clock as a local date-time.
    static DateTime Now();

    // Puts every field back to the value it has when the app starts.
    static void RestoreStartValues();

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- hooks to services built elsewhere ------------------------------------------------
        // The trusted clock (does not follow changes of the device time). Until the platform's
        // clock is connected, the system clock.
        std::function<std::chrono::system_clock::time_point()> trustedClockNow;

        // Offers the database file to the cloud save after a race; nothing until the cloud save
        // connects it.
        std::function<void()> offerCloudSave;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
