#include "game/core/StaticValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ValueText.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "engine/core/Utf16.h"
#include "game/data/StoredKeys.h"

const std::array<std::string, 8> StaticValues::persianGameModeName = {
    "مرحله ای", "بی پایان", "زمان دار", "تفریحی", "روزانه", "بین کلوپی", "درون کلوپی", "آموزشی"};
const std::array<std::string, 2> StaticValues::persianGameModeDirectionName = {"یک طرفه",
                                                                               "دو طرفه"};

StaticValues::GameModeScore StaticValues::endlessScore;
StaticValues::GameModeScore StaticValues::timeTrailScore;
StaticValues::GameModeScore StaticValues::dailyBonusScore;

namespace {

using StoredKey = StaticValues::StoredKey;

StoredKey IntKey(std::string key, int* field) {
    return {std::move(key), [field] { return ValueText::FormatInt(*field); },
            [field](const std::string& text) {
                auto v = ValueText::ParseInt(text);
                if (v) *field = *v;
                return v.has_value();
            }};
}

StoredKey FloatKey(std::string key, float* field) {
    return {std::move(key), [field] { return ValueText::FormatFloat(*field); },
            [field](const std::string& text) {
                auto v = ValueText::ParseFloat(text);
                if (v) *field = *v;
                return v.has_value();
            }};
}

StoredKey BoolKey(std::string key, bool* field) {
    return {std::move(key), [field] { return ValueText::FormatBool(*field); },
            [field](const std::string& text) {
                auto v = ValueText::ParseBool(text);
                if (v) *field = *v;
                return v.has_value();
            }};
}

StoredKey TextKey(std::string key, std::string* field) {
    return {std::move(key), [field] { return *field; },
            [field](const std::string& text) {
                *field = text;
                return true;
            }};
}

StoredKey DateKey(std::string key, DateTime* field) {
    return {std::move(key), [field] { return field->ToIso(); },
            [field](const std::string& text) {
                auto v = DateTime::Parse(text);
                if (v) *field = *v;
                return v.has_value();
            }};
}

// An enumeration is stored by its number; the reader also takes the value's name.
template <class E>
StoredKey EnumKey(std::string key, E* field, std::vector<std::string> names) {
    return {std::move(key), [field] { return ValueText::FormatInt(static_cast<int>(*field)); },
            [field, names](const std::string& text) {
                std::string t = ValueText::Trim(text);
                if (auto v = ValueText::ParseInt(t)) {
                    if (*v < 0 || *v >= static_cast<int>(names.size())) return false;
                    *field = static_cast<E>(*v);
                    return true;
                }
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (names[i].size() != t.size()) continue;
                    bool same = true;
                    for (std::size_t c = 0; c < t.size() && same; ++c)
                        same = std::tolower(static_cast<unsigned char>(t[c])) ==
                               std::tolower(static_cast<unsigned char>(names[i][c]));
                    if (same) {
                        *field = static_cast<E>(i);
                        return true;
                    }
                }
                return false;
            }};
}

void RecordKeys(std::vector<StoredKey>& keys, StaticValues::GameModeDirectionScore& r,
                const StoredKeys::RecordKeys& k) {
    keys.push_back(IntKey(k.totalPlay, &r.totalPlay));
    keys.push_back(IntKey(k.totalScore, &r.totalScore));
    keys.push_back(IntKey(k.maxScore, &r.maxScore));
    keys.push_back(FloatKey(k.totalTime, &r.totalTime));
    keys.push_back(FloatKey(k.maxTime, &r.maxTime));
    keys.push_back(FloatKey(k.totalDistance, &r.totalDistance));
    keys.push_back(FloatKey(k.maxDistance, &r.maxDistance));
}

std::vector<StoredKey> BuildVocabulary() {
    using S = StaticValues;
    using K = StoredKeys;
    std::vector<StoredKey> v;
    v.push_back(EnumKey(K::graphicLevel, &S::graphicLevel, {"low", "medium", "high", "unknown"}));
    v.push_back(EnumKey(K::musicOn, &S::musicOn, {"on", "off"}));
    v.push_back(EnumKey(K::carSound, &S::carSound, {"on", "off"}));
    v.push_back(EnumKey(K::enviromentSound, &S::enviromentSound, {"on", "off"}));
    v.push_back(BoolKey(K::appReviewed, &S::appReviewed));
    v.push_back(TextKey(K::username, &S::username));
    v.push_back(TextKey(K::userId, &S::userId));
    v.push_back(TextKey(K::profilePictureName, &S::profilePictureName));
    v.push_back(BoolKey(K::blocked, &S::blocked));
    v.push_back(IntKey(K::level, &S::level));
    v.push_back(IntKey(K::xp, &S::xp));
    v.push_back(IntKey(K::oldSilverCoinNumber, &S::oldSilverCoinNumber));
    v.push_back(IntKey(K::totalOldSpendedSilverCoin, &S::totalOldSpendedSilverCoin));
    v.push_back(TextKey(K::userStringId, &S::userStringId));
    v.push_back(IntKey(K::oldKeyNumber, &S::oldKeyNumber));
    v.push_back(IntKey(K::totalOldSpendedKey, &S::totalOldSpendedKey));
    v.push_back(IntKey(K::oldGoldCoinNumber, &S::oldGoldCoinNumber));
    v.push_back(IntKey(K::totalOldSpendedGoldCoin, &S::totalOldSpendedGoldCoin));
    v.push_back(IntKey(K::missionNumber, &S::missionNumber));
    v.push_back(IntKey(K::silverCoinNo, &S::silverCoinNo));
    v.push_back(IntKey(K::goldCoinNo, &S::goldCoinNo));
    v.push_back(IntKey(K::keyNumber, &S::keyNumber));
    v.push_back(IntKey(K::totalSpendedSilverCoin, &S::totalSpendedSilverCoin));
    v.push_back(IntKey(K::totalSpendedGoldCoin, &S::totalSpendedGoldCoin));
    v.push_back(IntKey(K::totalSpendedKey, &S::totalSpendedKey));
    v.push_back(BoolKey(K::serverGetGiftTime, &S::serverGetGiftTime));
    v.push_back(BoolKey(K::tutorialCompleted, &S::tutorialCompleted));
    v.push_back(EnumKey(K::controlType, &S::controlType, {"tilt", "auto_tilt", "touch", "auto_touch"}));
    v.push_back(DateKey(K::giftTime, &S::giftTime));
    v.push_back(IntKey(K::careerNumber, &S::careerNumber));
    v.push_back(IntKey(K::lastCarUnlockNotif, &S::lastCarUnlockNotif));
    v.push_back(IntKey(K::lastGameModeUnlockNotif, &S::lastGameModeUnlockNotif));
    v.push_back(IntKey(K::lastMapUnlockNotif, &S::lastMapUnlockNotif));
    v.push_back(IntKey(K::lastTileSnapping, &S::lastTileSnapping));
    v.push_back(IntKey(K::totalSilverCoinForBuyCar, &S::totalSilverCoinForBuyCar));
    v.push_back(IntKey(K::totalCoinForUpgradeCar, &S::totalCoinForUpgradeCar));
    v.push_back(IntKey(K::totalSilverCoinForCustomizeCar, &S::totalSilverCoinForCustomizeCar));
    v.push_back(BoolKey(K::telegramPrize, &S::telegramPrize));
    v.push_back(BoolKey(K::instagramPrize, &S::instagramPrize));
    v.push_back(BoolKey(K::korvandPrize, &S::korvandPrize));
    v.push_back(IntKey(K::totalGoldCoinForBuyCar, &S::totalGoldCoinForBuyCar));
    v.push_back(IntKey(K::totalGoldCoinForCustomizeCar, &S::totalGoldCoinForCustomizeCar));
    v.push_back(IntKey(K::lastCompletedTutorialPack, &S::lastCompletedTutorialPack));
    v.push_back(TextKey(K::assetBundleHash, &S::assetBundleHash));
    v.push_back(DateKey(K::lastTodayAnalyticDate, &S::lastTodayAnalyticDate));
    v.push_back(IntKey(K::endlessOneWayMaxTodayScore, &S::endlessScore.oneWay.maxTodayScore));
    v.push_back(IntKey(K::endlessTwoWayMaxTodayScore, &S::endlessScore.twoWay.maxTodayScore));
    v.push_back(IntKey(K::timeTrailOneWayMaxTodayScore, &S::timeTrailScore.oneWay.maxTodayScore));
    v.push_back(IntKey(K::timeTrailTwoWayMaxTodayScore, &S::timeTrailScore.twoWay.maxTodayScore));
    v.push_back(FloatKey(K::maxTodayDistance, &S::maxTodayDistance));
    v.push_back(IntKey(K::maxTodayNearMiss, &S::maxTodayNearMiss));
    v.push_back(FloatKey(K::totalCareerPlayTime, &S::totalCareerPlayTime));
    v.push_back(TextKey(K::playerDetails, &S::playerDetails));
    v.push_back(TextKey(K::favoriteClubId, &S::favoriteClubId));
    v.push_back(TextKey(K::clubAssetBundleHash, &S::clubAssetBundleHash));
    v.push_back(BoolKey(K::clubTutorialViewed, &S::clubTutorialViewed));
    v.push_back(TextKey(K::clubLocalEventId, &S::clubLocalEventId));
    v.push_back(FloatKey(K::sensivity, &S::sensivity));
    v.push_back(IntKey(K::viewedVideoNo, &S::viewedVideoNo));

    RecordKeys(v, S::endlessScore.oneWay, K::endlessOneWay);
    RecordKeys(v, S::endlessScore.twoWay, K::endlessTwoWay);
    RecordKeys(v, S::timeTrailScore.oneWay, K::timeTrailOneWay);
    RecordKeys(v, S::timeTrailScore.twoWay, K::timeTrailTwoWay);
    RecordKeys(v, S::dailyBonusScore.oneWay, K::dailyBonusOneWay);
    RecordKeys(v, S::dailyBonusScore.twoWay, K::dailyBonusTwoWay);

    v.push_back(IntKey(K::totalNearMiss, &S::totalNearMiss));
    v.push_back(IntKey(K::maxNearMiss, &S::maxNearMiss));
    v.push_back(IntKey(K::totalContinuousNearMiss, &S::totalContinuousNearMiss));
    v.push_back(IntKey(K::maxContinuousNearMiss, &S::maxContinuousNearMiss));
    v.push_back(IntKey(K::totalDoubleNearMiss, &S::totalDoubleNearMiss));
    v.push_back(IntKey(K::maxDoubleNearMiss, &S::maxDoubleNearMiss));
    v.push_back(FloatKey(K::totalHighSpeedTime, &S::totalHighSpeedTime));
    v.push_back(FloatKey(K::maxHighSpeedTime, &S::maxHighSpeedTime));
    v.push_back(FloatKey(K::totalHighSpeedDistance, &S::totalHighSpeedDistance));
    v.push_back(FloatKey(K::maxHighSpeedDistance, &S::maxHighSpeedDistance));
    v.push_back(FloatKey(K::maxHighSpeedValue, &S::maxHighSpeedValue));
    v.push_back(FloatKey(K::totalOppositeLineTime, &S::totalOppositeLineTime));
    v.push_back(FloatKey(K::maxOppositeLineTime, &S::maxOppositeLineTime));
    v.push_back(FloatKey(K::totalOppositeLineDistance, &S::totalOppositeLineDistance));
    v.push_back(FloatKey(K::maxOppositeLineDistance, &S::maxOppositeLineDistance));
    v.push_back(FloatKey(K::maxHighSpeedInOppositeLine, &S::maxHighSpeedInOppositeLine));
    v.push_back(IntKey(K::totalBrakeNumber, &S::totalBrakeNumber));
    v.push_back(IntKey(K::maxBrakeNumber, &S::maxBrakeNumber));
    v.push_back(FloatKey(K::totalBrakeTime, &S::totalBrakeTime));
    v.push_back(FloatKey(K::maxBrakeTime, &S::maxBrakeTime));
    v.push_back(FloatKey(K::totalBrakeDistance, &S::totalBrakeDistance));
    v.push_back(FloatKey(K::maxBrakeDistance, &S::maxBrakeDistance));
    v.push_back(IntKey(K::totalNitroNumber, &S::totalNitroNumber));
    v.push_back(IntKey(K::maxNitroNumber, &S::maxNitroNumber));
    v.push_back(FloatKey(K::totalNitroTime, &S::totalNitroTime));
    v.push_back(FloatKey(K::maxNitroTime, &S::maxNitroTime));
    v.push_back(FloatKey(K::totalNitroDistance, &S::totalNitroDistance));
    v.push_back(FloatKey(K::maxNitroDistance, &S::maxNitroDistance));
    v.push_back(IntKey(K::totalHornNumber, &S::totalHornNumber));
    v.push_back(IntKey(K::maxHornNumber, &S::maxHornNumber));
    v.push_back(FloatKey(K::totalHornTime, &S::totalHornTime));
    v.push_back(FloatKey(K::maxHornTime, &S::maxHornTime));
    v.push_back(FloatKey(K::totalHornDistance, &S::totalHornDistance));
    v.push_back(FloatKey(K::maxHornDistance, &S::maxHornDistance));
    return v;
}

const char* ValueName(SceneLoading::Map m) {
    static const char* names[] = {"random", "map1", "map2", "map3", "map4"};
    int i = static_cast<int>(m);
    return i >= 0 && i < 5 ? names[i] : "random";
}
const char* ValueName(SceneLoading::Light l) {
    static const char* names[] = {"random", "day", "night"};
    int i = static_cast<int>(l);
    return i >= 0 && i < 3 ? names[i] : "random";
}
const char* ValueName(SceneLoading::Weather w) {
    static const char* names[] = {"random", "normal", "rainy"};
    int i = static_cast<int>(w);
    return i >= 0 && i < 3 ? names[i] : "random";
}

// Single-precision "cut toward zero" of a race's score.
int Cut(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start values

namespace {

// Every field as the app starts, taken while this file's statics are set up: the fields' own
// start values are set before (they are defined earlier in this file), and nothing has run yet.
class StartValues {
public:
    StartValues() {
        using S = StaticValues;
        Keep(S::graphicLevel);
        Keep(S::musicOn);
        Keep(S::carSound);
        Keep(S::enviromentSound);
        Keep(S::controlType);
        Keep(S::mapName);
        Keep(S::light);
        Keep(S::weather);
        Keep(S::gameMode);
        Keep(S::gameModeDirection);
        Keep(S::isGameRunning);
        Keep(S::missionNumber);
        Keep(S::careerNumber);
        Keep(S::serverGetGiftTime);
        Keep(S::giftTime);
        Keep(S::lastCarUnlockNotif);
        Keep(S::lastGameModeUnlockNotif);
        Keep(S::lastMapUnlockNotif);
        Keep(S::lastTileSnapping);
        Keep(S::lastCompletedTutorialPack);
        Keep(S::baseUrlSetted);
        Keep(S::storeName);
        Keep(S::coinPrize);
        Keep(S::keyPrize);
        Keep(S::primaryKeyPrize);
        Keep(S::currentVersion);
        Keep(S::onlineVersion);
        Keep(S::currentBuildVersion);
        Keep(S::buildNumber);
        Keep(S::platform);
        Keep(S::IOcompleted);
        Keep(S::notificationString);
        Keep(S::appReviewed);
        Keep(S::lastReviewCheck);
        Keep(S::telegramPrize);
        Keep(S::instagramPrize);
        Keep(S::korvandPrize);
        Keep(S::tutorialCompleted);
        Keep(S::aspectRatio);
        Keep(S::assetBundleHash);
        Keep(S::lastTodayAnalyticDate);
        Keep(S::clubAssetBundleHash);
        Keep(S::clubLocalEventId);
        Keep(S::playerDetails);
        Keep(S::username);
        Keep(S::userId);
        Keep(S::userStringId);
        Keep(S::profilePictureName);
        Keep(S::blocked);
        Keep(S::level);
        Keep(S::xp);
        Keep(S::oldSilverCoinNumber);
        Keep(S::totalOldSpendedSilverCoin);
        Keep(S::oldGoldCoinNumber);
        Keep(S::totalOldSpendedGoldCoin);
        Keep(S::oldKeyNumber);
        Keep(S::totalOldSpendedKey);
        Keep(S::totalSilverCoinForBuyCar);
        Keep(S::totalGoldCoinForBuyCar);
        Keep(S::totalCoinForUpgradeCar);
        Keep(S::totalSilverCoinForCustomizeCar);
        Keep(S::totalGoldCoinForCustomizeCar);
        Keep(S::totalNearMiss);
        Keep(S::maxNearMiss);
        Keep(S::totalContinuousNearMiss);
        Keep(S::maxContinuousNearMiss);
        Keep(S::totalDoubleNearMiss);
        Keep(S::maxDoubleNearMiss);
        Keep(S::totalHighSpeedTime);
        Keep(S::maxHighSpeedTime);
        Keep(S::totalHighSpeedDistance);
        Keep(S::maxHighSpeedDistance);
        Keep(S::maxHighSpeedValue);
        Keep(S::totalOppositeLineTime);
        Keep(S::maxOppositeLineTime);
        Keep(S::totalOppositeLineDistance);
        Keep(S::maxOppositeLineDistance);
        Keep(S::maxHighSpeedInOppositeLine);
        Keep(S::totalBrakeNumber);
        Keep(S::maxBrakeNumber);
        Keep(S::totalBrakeTime);
        Keep(S::maxBrakeTime);
        Keep(S::totalBrakeDistance);
        Keep(S::maxBrakeDistance);
        Keep(S::totalNitroNumber);
        Keep(S::maxNitroNumber);
        Keep(S::totalNitroTime);
        Keep(S::maxNitroTime);
        Keep(S::totalNitroDistance);
        Keep(S::maxNitroDistance);
        Keep(S::totalHornNumber);
        Keep(S::maxHornNumber);
        Keep(S::totalHornTime);
        Keep(S::maxHornTime);
        Keep(S::totalHornDistance);
        Keep(S::maxHornDistance);
        Keep(S::maxTodayDistance);
        Keep(S::maxTodayNearMiss);
        Keep(S::totalCareerPlayTime);
        Keep(S::favoriteClubId);
        Keep(S::clubTutorialViewed);
        Keep(S::sensivity);
        Keep(S::viewedVideoNo);
        Keep(S::silverCoinNo);
        Keep(S::totalSpendedSilverCoin);
        Keep(S::goldCoinNo);
        Keep(S::totalSpendedGoldCoin);
        Keep(S::keyNumber);
        Keep(S::totalSpendedKey);
        Keep(S::endlessScore);
        Keep(S::timeTrailScore);
        Keep(S::dailyBonusScore);
    }
    void Restore() const {
        for (const auto& restore : restorers_) restore();
    }

private:
    template <class T>
    void Keep(T& field) {
        restorers_.push_back([&field, start = field] { field = start; });
    }
    std::vector<std::function<void()>> restorers_;
};

const StartValues kStartValues;

}  // namespace

void StaticValues::RestoreStartValues() { kStartValues.Restore(); }

// ---------------------------------------------------------------------------------------------
// Queries

std::string StaticValues::GetSceneName() {
    return std::string(ValueName(mapName)) + "-" + ValueName(light) + "-" + ValueName(weather);
}

std::string StaticValues::GetGameModeName(int mode) {
    if (mode < 1 || mode > 8) return "";
    return persianGameModeName[mode - 1];
}

std::string StaticValues::GetGameModeDirectionName(int direction) {
    if (direction < 0 || direction > 1) return "";
    return persianGameModeDirectionName[direction];
}

int StaticValues::GetRandomGameMode() {
    return engine::Random::Range(1, static_cast<int>(persianGameModeName.size()) + 1 - 1);
}

int StaticValues::GetTotalPlayNumber() {
    return endlessScore.GetTotalPlayNumber() + timeTrailScore.GetTotalPlayNumber() +
           dailyBonusScore.GetTotalPlayNumber();
}

float StaticValues::GetTotalGamingTime() {
    return endlessScore.GetTotalPlayTime() + timeTrailScore.GetTotalPlayTime() +
           dailyBonusScore.GetTotalPlayTime() + totalCareerPlayTime;
}

float StaticValues::GetTotalPlayTime() { return GetTotalGamingTime(); }

float StaticValues::GetMaxDistance() {
    float x = maxTodayDistance;
    if (x < endlessScore.GetMaxDistance()) x = endlessScore.GetMaxDistance();
    if (x < timeTrailScore.GetMaxDistance()) return timeTrailScore.GetMaxDistance() * 1000;
    return x * 1000;
}

float StaticValues::GetMaxTodayDistance() { return maxTodayDistance * 1000; }

float StaticValues::GetLastMaxRecord() {
    const float inf = std::numeric_limits<float>::infinity();
    auto byDirection = [](const GameModeScore& s) {
        return static_cast<float>(gameModeDirection == GameModeDirection::twoWay
                                      ? s.twoWay.maxScore
                                      : s.oneWay.maxScore);
    };
    switch (gameMode) {
        case GameMode::endless: return byDirection(endlessScore);
        case GameMode::timeTrail: return byDirection(timeTrailScore);
        case GameMode::dailyBonus: return byDirection(dailyBonusScore);
        case GameMode::career: {
            // The career answers nothing while no stage is active (activeCareer is empty).
            if (!SharedMenuData::port().activeCareerState) return inf;
            auto st = SharedMenuData::port().activeCareerState();
            if (!st) return inf;
            // States: 0 not completed, 1 failed, 2 completed, 3 completed with bonus.
            if (st->lastCareerState == 0 || st->lastCareerState == 1)
                return st->careerState >= 2 ? 0.0f : inf;
            return st->highScore;
        }
        default: return inf;
    }
}

std::string StaticValues::GetValidString(const std::string& input) {
    // The four record and section separators of server messages, and also "," and "&",
    // which end fields and commands, so a player's text cannot add fields to a command.
    std::string out;
    out.reserve(input.size());
    for (char c : input) {
        switch (c) {
            case '*': out += '.'; break;
            case '#': out += '+'; break;
            case '|': out += '!'; break;
            case '~': out += '-'; break;
            case ',': out += '.'; break;
            case '&': out += '+'; break;
            default: out += c;
        }
    }
    return out;
}

DateTime StaticValues::Now() {
    return DateTime::FromTimePoint(port().trustedClockNow ? port().trustedClockNow()
                                                          : std::chrono::system_clock::now());
}

// ---------------------------------------------------------------------------------------------
// Loading

const std::vector<StaticValues::StoredKey>& StaticValues::KeyVocabulary() {
    static const std::vector<StoredKey> vocabulary = BuildVocabulary();
    return vocabulary;
}

void StaticValues::LoadData() {
    // Rows are read all at once; a database error reaches the caller before any field is set.
    DbRows rows = ExecDbQuery::LoadStaticValuesData();
    const auto& vocabulary = KeyVocabulary();
    for (const DbRow& row : rows) {
        if (row.size() < 2) continue;
        std::string key = Security::Decrypt(row[0].ToString());
        if (key.empty()) continue;
        const StoredKey* entry = nullptr;
        for (const StoredKey& k : vocabulary) {
            if (k.key == key) {
                entry = &k;
                break;
            }
        }
        if (entry == nullptr) continue;
        const std::string raw = row[1].ToString();
        std::string value = Security::Decrypt(raw);
        // A scrambled empty text is 16 units long; any other cell that gives the empty text
        // did not unscramble.
        if (value.empty() && engine::Utf16Length(raw) != 16) {
            engine::Debug::LogWarning("Game state: the stored value of key \"" + key +
                                      "\" does not unscramble; keeping the field's value");
            continue;
        }
        // A bad stored value keeps the field as it is; the row stays in the table untouched
        // until the game writes that key on purpose.
        if (!entry->read(value))
            engine::Debug::LogWarning("Game state: the stored value of key \"" + key +
                                      "\" does not read; keeping the field's value");
    }
    SetTodayParams();
}

void StaticValues::LoadEssensialData() { LoadData(); }

std::string StaticValues::GetString(const std::string& key, const std::string& defaultValue) {
    return ExecDbQuery::GetString("G", key, defaultValue);
}

int StaticValues::GetVersion() { return ExecDbQuery::GetVersion(); }

// ---------------------------------------------------------------------------------------------
// Saving

void StaticValues::UpdateData(const std::string& key, const std::string& value) {
    ExecDbQuery::UpdateData2(key, value);
}

void StaticValues::SetVersion(int version) { ExecDbQuery::SetVersion(version); }

void StaticValues::UpdateCarODO(float totalDistance) { ExecDbQuery::UpdateCarODO(totalDistance); }

void StaticValues::SetLevelNumber(int levelVal) {
    level = levelVal;
    UpdateData(StoredKeys::level, ValueText::FormatInt(level));
}

bool StaticValues::IncreaseXpNumber(int changeXpVal) {
    LoadEssensialData();
    // In 64 bits: the level also comes from the server, and level × 1000 or the sum may leave
    // the range of a whole number.
    auto clamp = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    };
    const long long needed = static_cast<long long>(level) * 1000;
    const long long gathered = static_cast<long long>(xp) + changeXpVal;
    if (gathered <= needed) {
        xp = clamp(gathered);
        UpdateData(StoredKeys::xp, ValueText::FormatInt(xp));
        return false;
    }
    xp = clamp(gathered - needed);
    UpdateData(StoredKeys::xp, ValueText::FormatInt(xp));
    SetLevelNumber(level + 1);
    return true;
}

void StaticValues::SetTodayParams() {
    if (lastTodayAnalyticDate.SameDate(Now())) return;
    // The day's bests are cleared together: one write to the disk, and all or none of them.
    ExecDbQuery::RunInTransaction([] {
        endlessScore.oneWay.maxTodayScore = 0;
        UpdateData(StoredKeys::endlessOneWayMaxTodayScore, "0");
        endlessScore.twoWay.maxTodayScore = 0;
        UpdateData(StoredKeys::endlessTwoWayMaxTodayScore, "0");
        timeTrailScore.oneWay.maxTodayScore = 0;
        UpdateData(StoredKeys::timeTrailOneWayMaxTodayScore, "0");
        timeTrailScore.twoWay.maxTodayScore = 0;
        UpdateData(StoredKeys::timeTrailTwoWayMaxTodayScore, "0");
        maxTodayDistance = 0;
        UpdateData(StoredKeys::maxTodayDistance, "0");
        maxTodayNearMiss = 0;
        UpdateData(StoredKeys::maxTodayNearMiss, "0");
    });
}

void StaticValues::SetViewedVideoCounter() {
    viewedVideoNo += 1;
    UpdateData(StoredKeys::viewedVideoNo, ValueText::FormatInt(viewedVideoNo));
}

void StaticValues::SetTotalSilverCoinForBuyCar(int totalCoin) {
    totalSilverCoinForBuyCar = totalCoin;
    UpdateData(StoredKeys::totalSilverCoinForBuyCar, ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalGoldCoinForBuyCar(int totalCoin) {
    totalGoldCoinForBuyCar = totalCoin;
    UpdateData(StoredKeys::totalGoldCoinForBuyCar, ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalCoinForUpgradeCar(int totalCoin) {
    totalCoinForUpgradeCar = totalCoin;
    UpdateData(StoredKeys::totalCoinForUpgradeCar, ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalSilverCoinForCustomizeCar(int totalCoin) {
    totalSilverCoinForCustomizeCar = totalCoin;
    UpdateData(StoredKeys::totalSilverCoinForCustomizeCar, ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalGoldCoinForCustomizeCar(int totalCoin) {
    totalGoldCoinForCustomizeCar = totalCoin;
    UpdateData(StoredKeys::totalGoldCoinForCustomizeCar, ValueText::FormatInt(totalCoin));
}

void StaticValues::SetSilverCoinNumber2(int coinAmount, bool setTotalCoin) {
    if (setTotalCoin && coinAmount < silverCoinNo)
        SetTotalSpendedSilverCoinNumber2(totalSpendedSilverCoin + silverCoinNo - coinAmount);
    silverCoinNo = coinAmount;
    UpdateData(StoredKeys::oldSilverCoinNumber, ValueText::FormatInt(coinAmount));
}

void StaticValues::SetTotalSpendedSilverCoinNumber2(int totalSpendedCoinAmount) {
    totalSpendedSilverCoin = totalSpendedCoinAmount;
    UpdateData(StoredKeys::totalOldSpendedSilverCoin, ValueText::FormatInt(totalSpendedCoinAmount));
}

void StaticValues::SetGoldCoinNumber2(int coinAmount, bool setTotalCoin) {
    if (setTotalCoin && coinAmount < goldCoinNo)
        SetTotalSpendedGoldCoinNumber2(totalSpendedGoldCoin + goldCoinNo - coinAmount);
    goldCoinNo = coinAmount;
    UpdateData(StoredKeys::oldGoldCoinNumber, ValueText::FormatInt(coinAmount));
}

void StaticValues::SetTotalSpendedGoldCoinNumber2(int totalSpendedCoinAmount) {
    totalSpendedGoldCoin = totalSpendedCoinAmount;
    UpdateData(StoredKeys::totalOldSpendedGoldCoin, ValueText::FormatInt(totalSpendedCoinAmount));
}

void StaticValues::SetKeyNumber2(int keyAmount, bool setTotalKey) {
    if (setTotalKey && keyAmount < keyNumber)
        SetTotalSpendedKeyNumber2(totalSpendedKey + keyNumber - keyAmount);
    keyNumber = keyAmount;
    UpdateData(StoredKeys::oldKeyNumber, ValueText::FormatInt(keyAmount));
}

void StaticValues::SetTotalSpendedKeyNumber2(int totalSpendedKeyAmount) {
    totalSpendedKey = totalSpendedKeyAmount;
    UpdateData(StoredKeys::totalOldSpendedKey, ValueText::FormatInt(totalSpendedKeyAmount));
}

// ---------------------------------------------------------------------------------------------
// Race end

void StaticValues::UpdatePlayerProfile(const RaceResult& ps) {
    // The stored state first; on a new day that clears the day's bests (writes of its own).
    LoadData();

    // Every key of the race is stored in one transaction, the singles first, then the rest:
    // a failure leaves the race wholly unsaved, and a key that had no row gets one.
    std::vector<std::pair<std::string, std::string>> singles;
    std::vector<std::pair<std::string, std::string>> batch;
    auto I = [](int v) { return ValueText::FormatInt(v); };
    auto F = [](float v) { return ValueText::FormatFloat(v); };

    lastTodayAnalyticDate = Now();
    singles.emplace_back(StoredKeys::lastTodayAnalyticDate, lastTodayAnalyticDate.ToIso());

    auto modeRecord = [&](GameModeDirectionScore& r, const StoredKeys::RecordKeys& keys,
                          const char* todayKey) {
        float s = ps.score;
        r.totalPlay += 1;
        batch.emplace_back(keys.totalPlay, I(r.totalPlay));
        r.totalScore += Cut(s);
        batch.emplace_back(keys.totalScore, I(r.totalScore));
        if (s > static_cast<float>(r.maxTodayScore)) {
            r.maxTodayScore = Cut(s);
            singles.emplace_back(todayKey, I(r.maxTodayScore));
        }
        if (s > static_cast<float>(r.maxScore)) {
            r.maxScore = Cut(s);
            batch.emplace_back(keys.maxScore, I(r.maxScore));
        }
        r.totalTime += ps.totalPlayTime;
        batch.emplace_back(keys.totalTime, F(r.totalTime));
        if (ps.totalPlayTime > r.maxTime) {
            r.maxTime = ps.totalPlayTime;
            batch.emplace_back(keys.maxTime, F(r.maxTime));
        }
        r.totalDistance += ps.totalDistance;
        batch.emplace_back(keys.totalDistance, F(r.totalDistance));
        if (ps.totalDistance > r.maxDistance) {
            r.maxDistance = ps.totalDistance;
            batch.emplace_back(keys.maxDistance, F(r.maxDistance));
        }
    };
    bool twoWay = gameModeDirection == GameModeDirection::twoWay;
    if (gameMode == GameMode::endless) {
        if (twoWay) modeRecord(endlessScore.twoWay, StoredKeys::endlessTwoWay, StoredKeys::endlessTwoWayMaxTodayScore);
        else modeRecord(endlessScore.oneWay, StoredKeys::endlessOneWay, StoredKeys::endlessOneWayMaxTodayScore);
    } else if (gameMode == GameMode::timeTrail) {
        if (twoWay) modeRecord(timeTrailScore.twoWay, StoredKeys::timeTrailTwoWay, StoredKeys::timeTrailTwoWayMaxTodayScore);
        else modeRecord(timeTrailScore.oneWay, StoredKeys::timeTrailOneWay, StoredKeys::timeTrailOneWayMaxTodayScore);
    } else if (gameMode == GameMode::career) {
        totalCareerPlayTime += ps.totalPlayTime;
        singles.emplace_back(StoredKeys::totalCareerPlayTime, F(totalCareerPlayTime));
    }

    if (ps.nearMissCount > 0) {
        totalNearMiss += ps.nearMissCount;
        batch.emplace_back(StoredKeys::totalNearMiss, I(totalNearMiss));
        if (maxNearMiss < ps.nearMissCount) {
            maxNearMiss = ps.nearMissCount;
            batch.emplace_back(StoredKeys::maxNearMiss, I(maxNearMiss));
        }
    }
    if (ps.totalContinuousNearMissCount > 0) {
        totalContinuousNearMiss += ps.totalContinuousNearMissCount;
        batch.emplace_back(StoredKeys::totalContinuousNearMiss, I(totalContinuousNearMiss));
        if (maxTodayNearMiss < ps.maxContinuousNearMissCount) {
            maxTodayNearMiss = ps.maxContinuousNearMissCount;
            singles.emplace_back(StoredKeys::maxTodayNearMiss, I(maxTodayNearMiss));
        }
        if (maxContinuousNearMiss < ps.maxContinuousNearMissCount) {
            maxContinuousNearMiss = ps.maxContinuousNearMissCount;
            batch.emplace_back(StoredKeys::maxContinuousNearMiss, I(maxContinuousNearMiss));
        }
    }
    if (ps.doubleNearMissCount > 0) {
        totalDoubleNearMiss += ps.doubleNearMissCount;
        batch.emplace_back(StoredKeys::totalDoubleNearMiss, I(totalDoubleNearMiss));
        if (maxDoubleNearMiss < ps.doubleNearMissCount) {
            maxDoubleNearMiss = ps.doubleNearMissCount;
            batch.emplace_back(StoredKeys::maxDoubleNearMiss, I(maxDoubleNearMiss));
        }
    }

    auto total = [&](const char* key, float& field, float race) {
        if (race > 0) {
            field += race;
            batch.emplace_back(key, F(field));
        }
    };
    auto best = [&](const char* key, float& field, float race) {
        if (race > field) {
            field = race;
            batch.emplace_back(key, F(field));
        }
    };
    auto totalN = [&](const char* key, int& field, int race) {
        if (race > 0) {
            field += race;
            batch.emplace_back(key, I(field));
        }
    };
    auto bestN = [&](const char* key, int& field, int race) {
        if (race > field) {
            field = race;
            batch.emplace_back(key, I(field));
        }
    };
    total(StoredKeys::totalHighSpeedTime, totalHighSpeedTime, ps.totalHighSpeedTime);
    best(StoredKeys::maxHighSpeedTime, maxHighSpeedTime, ps.maxHighSpeedTime);
    total(StoredKeys::totalHighSpeedDistance, totalHighSpeedDistance, ps.totalHighSpeedDistance);
    best(StoredKeys::maxHighSpeedDistance, maxHighSpeedDistance, ps.maxHighSpeedDistance);
    best(StoredKeys::maxHighSpeedValue, maxHighSpeedValue, ps.maxHighSpeedValue);
    total(StoredKeys::totalOppositeLineTime, totalOppositeLineTime, ps.totalOppositeLineTime);
    best(StoredKeys::maxOppositeLineTime, maxOppositeLineTime, ps.maxOppositeLineTime);
    total(StoredKeys::totalOppositeLineDistance, totalOppositeLineDistance, ps.totalOppositeLineDistance);
    best(StoredKeys::maxOppositeLineDistance, maxOppositeLineDistance, ps.maxOppositeLineDistance);
    best(StoredKeys::maxHighSpeedInOppositeLine, maxHighSpeedInOppositeLine, ps.maxHighSpeedInOppositeLine);
    totalN(StoredKeys::totalBrakeNumber, totalBrakeNumber, ps.brakeNumber);
    bestN(StoredKeys::maxBrakeNumber, maxBrakeNumber, ps.brakeNumber);
    total(StoredKeys::totalBrakeTime, totalBrakeTime, ps.totalBrakeTime);
    best(StoredKeys::maxBrakeTime, maxBrakeTime, ps.maxBrakeTime);
    total(StoredKeys::totalBrakeDistance, totalBrakeDistance, ps.totalBrakeDistance);
    best(StoredKeys::maxBrakeDistance, maxBrakeDistance, ps.maxBrakeDistance);
    totalN(StoredKeys::totalNitroNumber, totalNitroNumber, ps.nitroNumber);
    bestN(StoredKeys::maxNitroNumber, maxNitroNumber, ps.nitroNumber);
    total(StoredKeys::totalNitroTime, totalNitroTime, ps.totalNitroTime);
    best(StoredKeys::maxNitroTime, maxNitroTime, ps.maxNitroTime);
    total(StoredKeys::totalNitroDistance, totalNitroDistance, ps.totalNitroDistance);
    best(StoredKeys::maxNitroDistance, maxNitroDistance, ps.maxNitroDistance);
    totalN(StoredKeys::totalHornNumber, totalHornNumber, ps.hornNumber);
    bestN(StoredKeys::maxHornNumber, maxHornNumber, ps.hornNumber);
    total(StoredKeys::totalHornTime, totalHornTime, ps.totalHornTime);
    best(StoredKeys::maxHornTime, maxHornTime, ps.maxHornTime);
    total(StoredKeys::totalHornDistance, totalHornDistance, ps.totalHornDistance);
    best(StoredKeys::maxHornDistance, maxHornDistance, ps.maxHornDistance);

    if (ps.totalDistance > maxTodayDistance) {
        maxTodayDistance = ps.totalDistance;
        singles.emplace_back(StoredKeys::maxTodayDistance, F(maxTodayDistance));
    }

    ExecDbQuery::state().dbAccess->Atomically([&] {
        for (const auto& [key, value] : singles) ExecDbQuery::UpdateData2(key, value);
        for (const auto& [key, value] : batch) ExecDbQuery::UpdateData2(key, value);
    });

    if (port().offerCloudSave) port().offerCloudSave();
}
