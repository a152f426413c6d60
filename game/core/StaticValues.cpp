#include "game/core/StaticValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "game/core/SharedMenuData.h"
#include "game/core/ValueText.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "engine/core/Utf16.h"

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
                const std::string& prefix, int first) {
    auto k = [&](int i) { return prefix + std::to_string(first + i); };
    keys.push_back(IntKey(k(0), &r.totalPlay));
    keys.push_back(IntKey(k(1), &r.totalScore));
    keys.push_back(IntKey(k(2), &r.maxScore));
    keys.push_back(FloatKey(k(3), &r.totalTime));
    keys.push_back(FloatKey(k(4), &r.maxTime));
    keys.push_back(FloatKey(k(5), &r.totalDistance));
    keys.push_back(FloatKey(k(6), &r.maxDistance));
}

std::vector<StoredKey> BuildVocabulary() {
    using S = StaticValues;
    std::vector<StoredKey> v;
    v.push_back(EnumKey("a1", &S::graphicLevel, {"low", "medium", "high", "unknown"}));
    v.push_back(EnumKey("a2", &S::musicOn, {"on", "off"}));
    v.push_back(EnumKey("a3", &S::carSound, {"on", "off"}));
    v.push_back(EnumKey("a4", &S::enviromentSound, {"on", "off"}));
    v.push_back(BoolKey("a5", &S::appReviewed));
    v.push_back(TextKey("b1", &S::username));
    v.push_back(TextKey("b2", &S::userId));
    v.push_back(TextKey("b3", &S::profilePictureName));
    v.push_back(BoolKey("b4", &S::blocked));
    v.push_back(IntKey("b5", &S::level));
    v.push_back(IntKey("b6", &S::xp));
    v.push_back(IntKey("b7", &S::oldSilverCoinNumber));
    v.push_back(IntKey("b8", &S::totalOldSpendedSilverCoin));
    v.push_back(TextKey("b9", &S::userStringId));
    v.push_back(IntKey("b10", &S::oldKeyNumber));
    v.push_back(IntKey("b11", &S::totalOldSpendedKey));
    v.push_back(IntKey("b12", &S::oldGoldCoinNumber));
    v.push_back(IntKey("b13", &S::totalOldSpendedGoldCoin));
    v.push_back(IntKey("l", &S::missionNumber));
    v.push_back(IntKey("l1", &S::silverCoinNo));
    v.push_back(IntKey("l2", &S::goldCoinNo));
    v.push_back(IntKey("l3", &S::keyNumber));
    v.push_back(IntKey("l4", &S::totalSpendedSilverCoin));
    v.push_back(IntKey("l5", &S::totalSpendedGoldCoin));
    v.push_back(IntKey("l6", &S::totalSpendedKey));
    v.push_back(BoolKey("m1", &S::serverGetGiftTime));
    v.push_back(BoolKey("m2", &S::tutorialCompleted));
    v.push_back(EnumKey("m3", &S::controlType, {"tilt", "auto_tilt", "touch", "auto_touch"}));
    v.push_back(DateKey("m4", &S::giftTime));
    v.push_back(IntKey("m5", &S::careerNumber));
    v.push_back(IntKey("m6", &S::lastCarUnlockNotif));
    v.push_back(IntKey("m7", &S::lastGameModeUnlockNotif));
    v.push_back(IntKey("m8", &S::lastMapUnlockNotif));
    v.push_back(IntKey("m9", &S::lastTileSnapping));
    v.push_back(IntKey("m10", &S::totalSilverCoinForBuyCar));
    v.push_back(IntKey("m11", &S::totalCoinForUpgradeCar));
    v.push_back(IntKey("m12", &S::totalSilverCoinForCustomizeCar));
    v.push_back(BoolKey("m13", &S::telegramPrize));
    v.push_back(BoolKey("m14", &S::instagramPrize));
    v.push_back(BoolKey("m15", &S::korvandPrize));
    v.push_back(IntKey("m16", &S::totalGoldCoinForBuyCar));
    v.push_back(IntKey("m17", &S::totalGoldCoinForCustomizeCar));
    v.push_back(IntKey("m18", &S::lastCompletedTutorialPack));
    v.push_back(TextKey("m19", &S::assetBundleHash));
    v.push_back(DateKey("n1", &S::lastTodayAnalyticDate));
    v.push_back(IntKey("n2", &S::endlessScore.oneWay.maxTodayScore));
    v.push_back(IntKey("n3", &S::endlessScore.twoWay.maxTodayScore));
    v.push_back(IntKey("n4", &S::timeTrailScore.oneWay.maxTodayScore));
    v.push_back(IntKey("n5", &S::timeTrailScore.twoWay.maxTodayScore));
    v.push_back(FloatKey("n6", &S::maxTodayDistance));
    v.push_back(IntKey("n7", &S::maxTodayNearMiss));
    v.push_back(FloatKey("n8", &S::totalCareerPlayTime));
    v.push_back(TextKey("o", &S::playerDetails));
    v.push_back(TextKey("p1", &S::favoriteClubId));
    v.push_back(TextKey("p2", &S::clubAssetBundleHash));
    v.push_back(BoolKey("p3", &S::clubTutorialViewed));
    v.push_back(TextKey("p4", &S::clubLocalEventId));
    v.push_back(FloatKey("p5", &S::sensivity));
    v.push_back(IntKey("p6", &S::viewedVideoNo));

    RecordKeys(v, S::endlessScore.oneWay, "c", 1);
    RecordKeys(v, S::endlessScore.twoWay, "d", 1);
    RecordKeys(v, S::timeTrailScore.oneWay, "e", 1);
    RecordKeys(v, S::timeTrailScore.twoWay, "e", 10);
    RecordKeys(v, S::dailyBonusScore.oneWay, "e", 20);
    RecordKeys(v, S::dailyBonusScore.twoWay, "e", 30);

    v.push_back(IntKey("f1", &S::totalNearMiss));
    v.push_back(IntKey("f2", &S::maxNearMiss));
    v.push_back(IntKey("f3", &S::totalContinuousNearMiss));
    v.push_back(IntKey("f4", &S::maxContinuousNearMiss));
    v.push_back(IntKey("f5", &S::totalDoubleNearMiss));
    v.push_back(IntKey("f6", &S::maxDoubleNearMiss));
    v.push_back(FloatKey("g1", &S::totalHighSpeedTime));
    v.push_back(FloatKey("g2", &S::maxHighSpeedTime));
    v.push_back(FloatKey("g3", &S::totalHighSpeedDistance));
    v.push_back(FloatKey("g4", &S::maxHighSpeedDistance));
    v.push_back(FloatKey("g5", &S::maxHighSpeedValue));
    v.push_back(FloatKey("h1", &S::totalOppositeLineTime));
    v.push_back(FloatKey("h2", &S::maxOppositeLineTime));
    v.push_back(FloatKey("h3", &S::totalOppositeLineDistance));
    v.push_back(FloatKey("h4", &S::maxOppositeLineDistance));
    v.push_back(FloatKey("h5", &S::maxHighSpeedInOppositeLine));
    v.push_back(IntKey("i1", &S::totalBrakeNumber));
    v.push_back(IntKey("i2", &S::maxBrakeNumber));
    v.push_back(FloatKey("i3", &S::totalBrakeTime));
    v.push_back(FloatKey("i4", &S::maxBrakeTime));
    v.push_back(FloatKey("i5", &S::totalBrakeDistance));
    v.push_back(FloatKey("i6", &S::maxBrakeDistance));
    v.push_back(IntKey("j1", &S::totalNitroNumber));
    v.push_back(IntKey("j2", &S::maxNitroNumber));
    v.push_back(FloatKey("j3", &S::totalNitroTime));
    v.push_back(FloatKey("j4", &S::maxNitroTime));
    v.push_back(FloatKey("j5", &S::totalNitroDistance));
    v.push_back(FloatKey("j6", &S::maxNitroDistance));
    v.push_back(IntKey("k1", &S::totalHornNumber));
    v.push_back(IntKey("k2", &S::maxHornNumber));
    v.push_back(FloatKey("k3", &S::totalHornTime));
    v.push_back(FloatKey("k4", &S::maxHornTime));
    v.push_back(FloatKey("k5", &S::totalHornDistance));
    v.push_back(FloatKey("k6", &S::maxHornDistance));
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
            if (SharedMenuData::activeCareer == nullptr || !SharedMenuData::activeCareerState)
                return inf;
            auto st = SharedMenuData::activeCareerState();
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
    return DateTime::FromTimePoint(trustedClockNow ? trustedClockNow()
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
    UpdateData("b5", ValueText::FormatInt(level));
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
        UpdateData("b6", ValueText::FormatInt(xp));
        return false;
    }
    xp = clamp(gathered - needed);
    UpdateData("b6", ValueText::FormatInt(xp));
    SetLevelNumber(level + 1);
    return true;
}

void StaticValues::SetTodayParams() {
    if (lastTodayAnalyticDate.SameDate(Now())) return;
    endlessScore.oneWay.maxTodayScore = 0;
    UpdateData("n2", "0");
    endlessScore.twoWay.maxTodayScore = 0;
    UpdateData("n3", "0");
    timeTrailScore.oneWay.maxTodayScore = 0;
    UpdateData("n4", "0");
    timeTrailScore.twoWay.maxTodayScore = 0;
    UpdateData("n5", "0");
    maxTodayDistance = 0;
    UpdateData("n6", "0");
    maxTodayNearMiss = 0;
    UpdateData("n7", "0");
}

void StaticValues::SetViewedVideoCounter() {
    viewedVideoNo += 1;
    UpdateData("p6", ValueText::FormatInt(viewedVideoNo));
}

void StaticValues::SetTotalSilverCoinForBuyCar(int totalCoin) {
    totalSilverCoinForBuyCar = totalCoin;
    UpdateData("m10", ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalGoldCoinForBuyCar(int totalCoin) {
    totalGoldCoinForBuyCar = totalCoin;
    UpdateData("m16", ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalCoinForUpgradeCar(int totalCoin) {
    totalCoinForUpgradeCar = totalCoin;
    UpdateData("m11", ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalSilverCoinForCustomizeCar(int totalCoin) {
    totalSilverCoinForCustomizeCar = totalCoin;
    UpdateData("m12", ValueText::FormatInt(totalCoin));
}

void StaticValues::SetTotalGoldCoinForCustomizeCar(int totalCoin) {
    totalGoldCoinForCustomizeCar = totalCoin;
    UpdateData("m17", ValueText::FormatInt(totalCoin));
}

void StaticValues::SetSilverCoinNumber2(int coinAmount, bool setTotalCoin) {
    if (setTotalCoin && coinAmount < silverCoinNo)
        SetTotalSpendedSilverCoinNumber2(totalSpendedSilverCoin + silverCoinNo - coinAmount);
    silverCoinNo = coinAmount;
    UpdateData("b7", ValueText::FormatInt(coinAmount));
}

void StaticValues::SetTotalSpendedSilverCoinNumber2(int totalSpendedCoinAmount) {
    totalSpendedSilverCoin = totalSpendedCoinAmount;
    UpdateData("b8", ValueText::FormatInt(totalSpendedCoinAmount));
}

void StaticValues::SetGoldCoinNumber2(int coinAmount, bool setTotalCoin) {
    if (setTotalCoin && coinAmount < goldCoinNo)
        SetTotalSpendedGoldCoinNumber2(totalSpendedGoldCoin + goldCoinNo - coinAmount);
    goldCoinNo = coinAmount;
    UpdateData("b12", ValueText::FormatInt(coinAmount));
}

void StaticValues::SetTotalSpendedGoldCoinNumber2(int totalSpendedCoinAmount) {
    totalSpendedGoldCoin = totalSpendedCoinAmount;
    UpdateData("b13", ValueText::FormatInt(totalSpendedCoinAmount));
}

void StaticValues::SetKeyNumber2(int keyAmount, bool setTotalKey) {
    if (setTotalKey && keyAmount < keyNumber)
        SetTotalSpendedKeyNumber2(totalSpendedKey + keyNumber - keyAmount);
    keyNumber = keyAmount;
    UpdateData("b10", ValueText::FormatInt(keyAmount));
}

void StaticValues::SetTotalSpendedKeyNumber2(int totalSpendedKeyAmount) {
    totalSpendedKey = totalSpendedKeyAmount;
    UpdateData("b11", ValueText::FormatInt(totalSpendedKeyAmount));
}

// ---------------------------------------------------------------------------------------------
// Race end

void StaticValues::UpdatePlayerProfile(const RaceResult& ps) {
    // Step 1 reads the state and clears the day's bests on a new day (its own writes).
    LoadData();

    // Every key of the race is stored in one transaction, the singles first, then the rest:
    // a failure leaves the race wholly unsaved, and a key that had no row gets one.
    std::vector<std::pair<std::string, std::string>> singles;
    std::vector<std::pair<std::string, std::string>> batch;
    auto I = [](int v) { return ValueText::FormatInt(v); };
    auto F = [](float v) { return ValueText::FormatFloat(v); };

    lastTodayAnalyticDate = Now();
    singles.emplace_back("n1", lastTodayAnalyticDate.ToIso());

    auto modeRecord = [&](GameModeDirectionScore& r, const std::string& prefix, int first,
                          const std::string& todayKey) {
        auto key = [&](int i) { return prefix + std::to_string(first + i); };
        float s = ps.score;
        r.totalPlay += 1;
        batch.emplace_back(key(0), I(r.totalPlay));
        r.totalScore += Cut(s);
        batch.emplace_back(key(1), I(r.totalScore));
        if (s > static_cast<float>(r.maxTodayScore)) {
            r.maxTodayScore = Cut(s);
            singles.emplace_back(todayKey, I(r.maxTodayScore));
        }
        if (s > static_cast<float>(r.maxScore)) {
            r.maxScore = Cut(s);
            batch.emplace_back(key(2), I(r.maxScore));
        }
        r.totalTime += ps.totalPlayTime;
        batch.emplace_back(key(3), F(r.totalTime));
        if (ps.totalPlayTime > r.maxTime) {
            r.maxTime = ps.totalPlayTime;
            batch.emplace_back(key(4), F(r.maxTime));
        }
        r.totalDistance += ps.totalDistance;
        batch.emplace_back(key(5), F(r.totalDistance));
        if (ps.totalDistance > r.maxDistance) {
            r.maxDistance = ps.totalDistance;
            batch.emplace_back(key(6), F(r.maxDistance));
        }
    };
    bool twoWay = gameModeDirection == GameModeDirection::twoWay;
    if (gameMode == GameMode::endless) {
        if (twoWay) modeRecord(endlessScore.twoWay, "d", 1, "n3");
        else modeRecord(endlessScore.oneWay, "c", 1, "n2");
    } else if (gameMode == GameMode::timeTrail) {
        if (twoWay) modeRecord(timeTrailScore.twoWay, "e", 10, "n5");
        else modeRecord(timeTrailScore.oneWay, "e", 1, "n4");
    } else if (gameMode == GameMode::career) {
        totalCareerPlayTime += ps.totalPlayTime;
        singles.emplace_back("n8", F(totalCareerPlayTime));
    }

    if (ps.nearMissCount > 0) {
        totalNearMiss += ps.nearMissCount;
        batch.emplace_back("f1", I(totalNearMiss));
        if (maxNearMiss < ps.nearMissCount) {
            maxNearMiss = ps.nearMissCount;
            batch.emplace_back("f2", I(maxNearMiss));
        }
    }
    if (ps.totalContinuousNearMissCount > 0) {
        totalContinuousNearMiss += ps.totalContinuousNearMissCount;
        batch.emplace_back("f3", I(totalContinuousNearMiss));
        if (maxTodayNearMiss < ps.maxContinuousNearMissCount) {
            maxTodayNearMiss = ps.maxContinuousNearMissCount;
            singles.emplace_back("n7", I(maxTodayNearMiss));
        }
        if (maxContinuousNearMiss < ps.maxContinuousNearMissCount) {
            maxContinuousNearMiss = ps.maxContinuousNearMissCount;
            batch.emplace_back("f4", I(maxContinuousNearMiss));
        }
    }
    if (ps.doubleNearMissCount > 0) {
        totalDoubleNearMiss += ps.doubleNearMissCount;
        batch.emplace_back("f5", I(totalDoubleNearMiss));
        if (maxDoubleNearMiss < ps.doubleNearMissCount) {
            maxDoubleNearMiss = ps.doubleNearMissCount;
            batch.emplace_back("f6", I(maxDoubleNearMiss));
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
    total("g1", totalHighSpeedTime, ps.totalHighSpeedTime);
    best("g2", maxHighSpeedTime, ps.maxHighSpeedTime);
    total("g3", totalHighSpeedDistance, ps.totalHighSpeedDistance);
    best("g4", maxHighSpeedDistance, ps.maxHighSpeedDistance);
    best("g5", maxHighSpeedValue, ps.maxHighSpeedValue);
    total("h1", totalOppositeLineTime, ps.totalOppositeLineTime);
    best("h2", maxOppositeLineTime, ps.maxOppositeLineTime);
    total("h3", totalOppositeLineDistance, ps.totalOppositeLineDistance);
    best("h4", maxOppositeLineDistance, ps.maxOppositeLineDistance);
    best("h5", maxHighSpeedInOppositeLine, ps.maxHighSpeedInOppositeLine);
    totalN("i1", totalBrakeNumber, ps.brakeNumber);
    bestN("i2", maxBrakeNumber, ps.brakeNumber);
    total("i3", totalBrakeTime, ps.totalBrakeTime);
    best("i4", maxBrakeTime, ps.maxBrakeTime);
    total("i5", totalBrakeDistance, ps.totalBrakeDistance);
    best("i6", maxBrakeDistance, ps.maxBrakeDistance);
    totalN("j1", totalNitroNumber, ps.nitroNumber);
    bestN("j2", maxNitroNumber, ps.nitroNumber);
    total("j3", totalNitroTime, ps.totalNitroTime);
    best("j4", maxNitroTime, ps.maxNitroTime);
    total("j5", totalNitroDistance, ps.totalNitroDistance);
    best("j6", maxNitroDistance, ps.maxNitroDistance);
    totalN("k1", totalHornNumber, ps.hornNumber);
    bestN("k2", maxHornNumber, ps.hornNumber);
    total("k3", totalHornTime, ps.totalHornTime);
    best("k4", maxHornTime, ps.maxHornTime);
    total("k5", totalHornDistance, ps.totalHornDistance);
    best("k6", maxHornDistance, ps.maxHornDistance);

    if (ps.totalDistance > maxTodayDistance) {
        maxTodayDistance = ps.totalDistance;
        singles.emplace_back("n6", F(maxTodayDistance));
    }

    ExecDbQuery::dbAccess->Atomically([&] {
        for (const auto& [key, value] : singles) ExecDbQuery::UpdateData2(key, value);
        for (const auto& [key, value] : batch) ExecDbQuery::UpdateData2(key, value);
    });

    if (offerCloudSave) offerCloudSave();
}
