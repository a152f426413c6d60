#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/SceneLoading.h"
#include "game/core/Setting.h"

// The game-wide state: settings, the choice of the next race, the player's identity, level and
// balances, the mode records, the lifetime driving statistics and the day's bests. Most fields
// mirror one key of the key-value table G; LoadData reads the whole table, the setters and
// UpdateData write one key at a time, and UpdatePlayerProfile folds a finished race in.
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
    static inline Setting::GraphicLevel graphicLevel = Setting::GraphicLevel::high;  // "a1"
    static inline Setting::onOrOff musicOn = Setting::onOrOff::on;                   // "a2"
    static inline Setting::onOrOff carSound = Setting::onOrOff::on;                  // "a3"
    static inline Setting::onOrOff enviromentSound = Setting::onOrOff::on;           // "a4"
    static inline Setting::ControlType controlType = Setting::ControlType::touch;    // "m3"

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
    static inline int missionNumber = 1;                  // "l"
    static inline int careerNumber = 0;                   // "m5"
    static inline bool serverGetGiftTime = true;          // "m1"
    static inline DateTime giftTime = DateTime::MinValue();  // "m4"
    static inline int lastCarUnlockNotif = 0;             // "m6"
    static inline int lastGameModeUnlockNotif = 0;        // "m7"
    static inline int lastMapUnlockNotif = 0;             // "m8"
    static inline int lastTileSnapping = 0;               // "m9"
    static inline int lastCompletedTutorialPack = 0;      // "m18"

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
    static inline bool appReviewed = false;  // "a5"
    static inline int lastReviewCheck = 0;
    static inline bool telegramPrize = false;   // "m13"
    static inline bool instagramPrize = false;  // "m14"
    static inline bool korvandPrize = false;    // "m15"
    static inline bool tutorialCompleted = false;  // "m2"
    static inline std::string aspectRatio;
    static inline std::string assetBundleHash;  // "m19"
    static inline DateTime lastTodayAnalyticDate{2000, 1, 1, 0, 0, 0};  // "n1"
    static inline std::string clubAssetBundleHash;  // "p2"
    static inline std::string clubLocalEventId;     // "p4"
    static inline std::string playerDetails;        // "o"

    // ---- the player -----------------------------------------------------------------------
    static inline std::string username;                     // "b1"
    static inline std::string userId;                       // "b2"
    static inline std::string userStringId;                 // "b9"
    static inline std::string profilePictureName = "none";  // "b3"
    static inline bool blocked = false;                     // "b4"
    static inline int level = 1;                            // "b5"
    static inline int xp = 0;                               // "b6"
    // Balances and spent totals of the earlier storage scheme.
    static inline int oldSilverCoinNumber = 0;         // "b7"
    static inline int totalOldSpendedSilverCoin = 0;   // "b8"
    static inline int oldGoldCoinNumber = 0;           // "b12"
    static inline int totalOldSpendedGoldCoin = 0;     // "b13"
    static inline int oldKeyNumber = 0;                // "b10"
    static inline int totalOldSpendedKey = 0;          // "b11"
    // Spent by purpose.
    static inline int totalSilverCoinForBuyCar = 0;        // "m10"
    static inline int totalGoldCoinForBuyCar = 0;          // "m16"
    static inline int totalCoinForUpgradeCar = 0;          // "m11"
    static inline int totalSilverCoinForCustomizeCar = 0;  // "m12"
    static inline int totalGoldCoinForCustomizeCar = 0;    // "m17"

    // ---- mode records ---------------------------------------------------------------------
    static GameModeScore endlessScore;     // "c…", "d…"
    static GameModeScore timeTrailScore;   // "e1…", "e10…"
    static GameModeScore dailyBonusScore;  // "e20…", "e30…"

    // ---- lifetime driving statistics ------------------------------------------------------
    static inline int totalNearMiss = 0, maxNearMiss = 0;                      // "f1", "f2"
    static inline int totalContinuousNearMiss = 0, maxContinuousNearMiss = 0;  // "f3", "f4"
    static inline int totalDoubleNearMiss = 0, maxDoubleNearMiss = 0;          // "f5", "f6"
    static inline float totalHighSpeedTime = 0, maxHighSpeedTime = 0;          // "g1", "g2"
    static inline float totalHighSpeedDistance = 0, maxHighSpeedDistance = 0;  // "g3", "g4"
    static inline float maxHighSpeedValue = 0;                                 // "g5"
    static inline float totalOppositeLineTime = 0, maxOppositeLineTime = 0;    // "h1", "h2"
    static inline float totalOppositeLineDistance = 0, maxOppositeLineDistance = 0;  // "h3", "h4"
    static inline float maxHighSpeedInOppositeLine = 0;                        // "h5"
    static inline int totalBrakeNumber = 0, maxBrakeNumber = 0;                // "i1", "i2"
    static inline float totalBrakeTime = 0, maxBrakeTime = 0;                  // "i3", "i4"
    static inline float totalBrakeDistance = 0, maxBrakeDistance = 0;          // "i5", "i6"
    static inline int totalNitroNumber = 0, maxNitroNumber = 0;                // "j1", "j2"
    static inline float totalNitroTime = 0, maxNitroTime = 0;                  // "j3", "j4"
    static inline float totalNitroDistance = 0, maxNitroDistance = 0;          // "j5", "j6"
    static inline int totalHornNumber = 0, maxHornNumber = 0;                  // "k1", "k2"
    static inline float totalHornTime = 0, maxHornTime = 0;                    // "k3", "k4"
    static inline float totalHornDistance = 0, maxHornDistance = 0;            // "k5", "k6"

    // ---- the day's bests and the rest -----------------------------------------------------
    static inline float maxTodayDistance = 0;     // "n6", km
    static inline int maxTodayNearMiss = 0;       // "n7"
    static inline float totalCareerPlayTime = 0;  // "n8", s
    static inline std::string favoriteClubId;     // "p1"
    static inline bool clubTutorialViewed = false;  // "p3"
    static inline float sensivity = 0.75f;          // "p5"
    static inline int viewedVideoNo = 0;            // "p6"

    // ---- the wallet's values (changed only through CoinManager) ---------------------------
    static inline int silverCoinNo = 0;            // "l1"
    static inline int totalSpendedSilverCoin = 0;  // "l4"
    static inline int goldCoinNo = 0;              // "l2"
    static inline int totalSpendedGoldCoin = 0;    // "l5"
    static inline int keyNumber = 0;               // "l3"
    static inline int totalSpendedKey = 0;         // "l6"

    // ---- constants: the scale of the car statistics ---------------------------------------
    static constexpr float maxSpeed = 111.11f;  // m/s
    static constexpr int maxAcceleration = 20;
    static constexpr int minAcceleration = 2;
    static constexpr int maxSteering = 1000;
    static constexpr int minSteering = 150;
    static constexpr int maxBrake = 60;
    static constexpr int minBrake = 10;

    // ---- hooks to services built elsewhere ------------------------------------------------
    // The trusted clock (does not follow changes of the device time). Until the platform's
    // clock is connected, the system clock.
    static inline std::function<std::chrono::system_clock::time_point()> trustedClockNow;
    // Offers the database file to the cloud save after a race; nothing until the cloud save
    // connects it.
    static inline std::function<void()> offerCloudSave;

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
};
