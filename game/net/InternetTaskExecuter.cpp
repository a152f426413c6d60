#include "game/net/InternetTaskExecuter.h"

#include <cmath>
#include <exception>
#include <set>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/ValueText.h"
#include "game/net/InternetManager.h"
#include "platform/AdsService.h"
#include "game/data/StoredKeys.h"

namespace {

using engine::SplitText;

// A whole number as the server writes it: optional blanks and sign, digits, within int range.
bool TryParseInt(const std::string& text, int& out) {
    const std::string t = InternetManager::Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i >= t.size()) return false;
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        value = value * 10 + (t[i] - '0');
        if (value > 2147483648LL) return false;
    }
    if (negative) value = -value;
    if (value < -2147483648LL || value > 2147483647LL) return false;
    out = static_cast<int>(value);
    return true;
}

// A user id as the server hands it out: decimal digits only, no sign or blanks, above 0 and
// within the range of a whole number.
bool IsPlainPositiveNumber(const std::string& text) {
    if (text.empty() || text.size() > 10 || text[0] == '0') return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return std::stoll(text) <= 2147483647LL;
}

// "True" or "False" in any letter case.
bool TryParseBool(const std::string& text, bool& out) {
    std::string t = InternetManager::Trim(text);
    for (auto& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (t == "true") return out = true, true;
    if (t == "false") return out = false, true;
    return false;
}

void Ignore(const NetResponse<std::string>&) {}

int OwnedCarNumber() {
    try {
        return ExecDbQuery::GetOwnedCarNumber();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Owned cars could not be counted: ") + e.what());
        return 0;
    }
}

std::string Join(const std::string& name, const std::vector<std::string>& fields) {
    std::string text = name;
    for (const auto& f : fields) text += "," + f;
    return text;
}

}  // namespace

// ---- the text rules -------------------------------------------------------------------------

std::string InternetTaskExecuter::Single(float value) { return ValueText::FormatFloat(value); }

std::string InternetTaskExecuter::F0(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(static_cast<double>(value)));
    std::string text = buffer;
    return text == "-0" ? "0" : text;
}

std::string InternetTaskExecuter::Valid(const std::string& text) { return StaticValues::GetValidString(text); }

std::string InternetTaskExecuter::UserId() { return StaticValues::userId; }

void InternetTaskExecuter::Send(NetRequest request, NetCallback callback) {
    if (!state().requestExecuter) return;  // the gateway has not started: nothing is sent
    state().requestExecuter(std::move(request), std::move(callback));
}

void InternetTaskExecuter::Main(const std::string& text, int tries, float delay, NetCallback callback,
                                bool decipher) {
    Send(NetRequest(text, tries, delay, true, decipher, NetRequest::EncriptionSystem::QES), std::move(callback));
}

void InternetTaskExecuter::MainEndless(const std::string& text, float delay, NetCallback callback) {
    Send(NetRequest(text, delay, true, true, NetRequest::EncriptionSystem::QES), std::move(callback));
}

void InternetTaskExecuter::Club(const std::string& text, NetCallback callback) {
    Send(NetRequest(text, 10, 0.1f, true, true, NetRequest::EncriptionSystem::AES), std::move(callback));
}

// ---- life ------------------------------------------------------------------------------------

void InternetTaskExecuter::Start() {
    instance() = this;
    InternetManager::InitDelegate();
    otherNetworkVideoState = RewardedVideoState::noVideoAvailable;
    thirdNetworkVideoState = RewardedVideoState::noVideoAvailable;
    SetUpRewardedVideo();
}

void InternetTaskExecuter::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

// ---- commands of the main channel ------------------------------------------------------------

void InternetTaskExecuter::RegisterNewUser(NetCallback callback) {
    MainEndless(Join("RegisterNewUser", {engine::SystemInfo::deviceUniqueIdentifier(), engine::SystemInfo::deviceModel,
                                         std::to_string(engine::SystemInfo::systemMemorySize)}),
                kRegisterRetryDelay, std::move(callback));
}

void InternetTaskExecuter::UpdateRecords() {
    if (UserId() == "0") return;
    UpdateRecords(Ignore);
}

void InternetTaskExecuter::UpdateRecords(NetCallback callback) {
    const auto& e = StaticValues::endlessScore;
    const auto& t = StaticValues::timeTrailScore;
    Main(Join("UpdateRecords",
              {UserId(), Int(e.oneWay.maxScore), Int(e.twoWay.maxScore), Int(t.oneWay.maxScore),
               Int(t.twoWay.maxScore), Int(StaticValues::maxContinuousNearMiss), F0(StaticValues::GetMaxDistance()),
               Int(e.oneWay.maxTodayScore), Int(e.twoWay.maxTodayScore), Int(t.oneWay.maxTodayScore),
               Int(t.twoWay.maxTodayScore), Int(StaticValues::maxTodayNearMiss),
               F0(StaticValues::GetMaxTodayDistance())}),
         5, 0.1f, std::move(callback));
}

void InternetTaskExecuter::GetAnaliticData(NetCallback callback) {
    MainEndless("GetAnalytic," + UserId(), 10, std::move(callback));
}

void InternetTaskExecuter::UpdateAnaliticData(NetCallback callback) {
    const auto& e = StaticValues::endlessScore;
    const auto& t = StaticValues::timeTrailScore;
    Main(Join("UpdateAnalytic",
              {UserId(), Valid(StaticValues::username), Int(StaticValues::GetTotalPlayNumber()),
               Int(e.oneWay.maxScore), Int(e.twoWay.maxScore), Int(t.oneWay.maxScore), Int(t.twoWay.maxScore),
               Int(StaticValues::maxContinuousNearMiss), F0(StaticValues::GetMaxDistance()),
               Int(StaticValues::level), Int(StaticValues::missionNumber), Int(StaticValues::careerNumber),
               Int(StaticValues::totalSilverCoinForCustomizeCar), Int(StaticValues::totalSilverCoinForBuyCar),
               Int(StaticValues::totalCoinForUpgradeCar), Int(StaticValues::totalGoldCoinForCustomizeCar),
               Int(StaticValues::totalGoldCoinForBuyCar), Int(OwnedCarNumber()),
               Single(StaticValues::GetTotalGamingTime()),
               Int(static_cast<long long>(StaticValues::goldCoinNo) + StaticValues::totalSpendedGoldCoin),
               Int(static_cast<long long>(StaticValues::silverCoinNo) + StaticValues::totalSpendedSilverCoin),
               Int(StaticValues::goldCoinNo), Int(StaticValues::silverCoinNo), StaticValues::currentBuildVersion,
               StaticValues::platform, "", Int(StaticValues::viewedVideoNo)}),
         10, 0.1f, std::move(callback));
}

void InternetTaskExecuter::GetNotification(NetCallback callback) {
    Main("GetNotification," + UserId() + "," + StaticValues::currentBuildVersion, 1, 0.1f, std::move(callback),
         false);
}

void InternetTaskExecuter::GetPlayerPrizes(NetCallback callback) {
    Main("GetPlayerPrizes," + UserId(), 1, 0.1f, std::move(callback));
}

void InternetTaskExecuter::GetQuery(NetCallback callback) { Main("GetQuery," + UserId(), 5, 0.1f, std::move(callback)); }

void InternetTaskExecuter::GetPackInfo(NetCallback callback) {
    Main("GetPackInfos," + (UserId() == "none" ? std::string("0") : UserId()), 10, 0.1f, std::move(callback));
}

void InternetTaskExecuter::GetTimeToNextGift(NetCallback callback) {
    MainEndless("GetTimeToNextGift," + UserId(), 10, std::move(callback));
}

void InternetTaskExecuter::GiftRecieved(NetCallback callback) {
    MainEndless("GiftRecieved," + UserId(), 5, std::move(callback));
}

void InternetTaskExecuter::IsPlayerFromIran(NetCallback callback) {
    Main("IsPlayerFromIran," + UserId(), 10, 0.1f, std::move(callback));
}

void InternetTaskExecuter::CreateReagentRequest(NetCallback callback) {
    Main("CreateReagentRequest," + StaticValues::userStringId, 10, 0.1f, std::move(callback));
}

void InternetTaskExecuter::CheckReagent(const std::string& userStringId, NetCallback callback) {
    Main(Join("CheckReagent", {userStringId, UserId(), StaticValues::username}), 10, 0.1f, std::move(callback));
}

// ---- commands of the clubs channel -----------------------------------------------------------

void InternetTaskExecuter::ClubLogin(NetCallback callback) {
    auto picture = SplitText(StaticValues::profilePictureName, '_');
    Club(Join("ClubLogin", {UserId(), Valid(StaticValues::username), picture.size() > 1 ? picture[1] : "",
                            Int(OwnedCarNumber()), Int(StaticValues::level), Int(StaticValues::missionNumber),
                            Int(StaticValues::onlineVersion), StaticValues::platform, StaticValues::storeName,
                            StaticValues::playerDetails}),
         std::move(callback));
}

void InternetTaskExecuter::SearchClub(const std::string& clubName, NetCallback callback) {
    Club("SearchClub," + Valid(clubName), std::move(callback));
}
void InternetTaskExecuter::GetRandomClubs(NetCallback callback) {
    Club("GetRandomClubs," + Int(StaticValues::level), std::move(callback));
}
void InternetTaskExecuter::GetClubInfo(const std::string& clubId, NetCallback callback) {
    Club("GetClubInfo," + clubId, std::move(callback));
}
void InternetTaskExecuter::GetFavoriteClubDetails(const std::string& clubIdes, NetCallback callback) {
    Club("GetFavoriteClubInfo," + clubIdes, std::move(callback));
}
void InternetTaskExecuter::ConfirmClubUser(const std::string& clubId, const std::string& userId, NetCallback callback) {
    Club(Join("ConfirmUser", {clubId, userId}), std::move(callback));
}
void InternetTaskExecuter::AddUserToClub(const std::string& clubId, const std::string& userId, NetCallback callback) {
    Club(Join("InsertUserToClub", {clubId, userId}), std::move(callback));
}
void InternetTaskExecuter::DeleteUserFromClub(const std::string& clubId, const std::string& userId, int status,
                                              NetCallback callback) {
    Club(Join("DeleteUserFromClub", {clubId, userId, Int(status)}), std::move(callback));
}
void InternetTaskExecuter::GetClubUserProfile(const std::string& userId, NetCallback callback) {
    Club("GetClubUserProfile," + userId, std::move(callback));
}
void InternetTaskExecuter::GetSystemMessage(NetCallback callback) { Club("GetSysMessage," + UserId(), std::move(callback)); }
void InternetTaskExecuter::GetCurrentEvent(NetCallback callback) { Club("GetCurrentEvent," + UserId(), std::move(callback)); }
void InternetTaskExecuter::UpdateEventRecord(const std::string& clubId, int eventId, float score, NetCallback callback) {
    Club(Join("UpdateEventRecord", {UserId(), clubId, Single(score), Valid(StaticValues::username), Int(eventId),
                                    engine::SystemInfo::deviceUniqueIdentifier()}),
         std::move(callback));
}
void InternetTaskExecuter::GetClubTopRecords(const std::string& clubId, NetCallback callback) {
    Club(Join("GetClubTopRecords", {UserId(), clubId}), std::move(callback));
}
void InternetTaskExecuter::GetEventTopRecords(const std::string& clubId, NetCallback callback) {
    Club(Join("GetEventTopRecords", {UserId(), clubId}), std::move(callback));
}
void InternetTaskExecuter::SendPlayerEnterToEvent(int eventId, NetCallback callback) {
    Club(Join("PlayerEnteredEvent", {UserId(), Int(eventId)}), std::move(callback));
}
void InternetTaskExecuter::GetEventPrizes(NetCallback callback) { Club("GetEventPrizes," + UserId(), std::move(callback)); }
void InternetTaskExecuter::EventPrizeRecieved(const std::string& prizeId, NetCallback callback) {
    Club("EventPrizeRecieved," + prizeId, std::move(callback));
}
void InternetTaskExecuter::GetLocalClubEvent(const std::string& clubId, NetCallback callback) {
    Club(Join("GetLocalClubEvent", {clubId, UserId()}), std::move(callback));
}
void InternetTaskExecuter::PlayerEnteredLocalEvent(const std::string& eventId, NetCallback callback) {
    Club(Join("PlayerEnteredLocalEvent", {UserId(), eventId}), std::move(callback));
}
void InternetTaskExecuter::PlayerEnteredLocalEventMatch(const std::string& eventId, NetCallback callback) {
    Club(Join("PlayerEnteredLocalEventMatch", {UserId(), eventId}), std::move(callback));
}
void InternetTaskExecuter::UpdateLocalEventRecord(const std::string& clubId, float score, int eventId,
                                                  NetCallback callback) {
    Club(Join("UpdateLocalEventRecord",
              {UserId(), clubId, Single(score), Int(eventId), engine::SystemInfo::deviceUniqueIdentifier()}),
         std::move(callback));
}
void InternetTaskExecuter::GetLocalEventTopRecords(const std::string& clubId, NetCallback callback) {
    Club(Join("GetLocalEventTopRecords", {UserId(), clubId}), std::move(callback));
}
void InternetTaskExecuter::ChangeUserRole(const std::string& userId, const std::string& roleName,
                                          NetCallback callback) {
    Club(Join("ChangeUserRole", {userId, roleName}), std::move(callback));
}

// ---- start-up tasks --------------------------------------------------------------------------

void InternetTaskExecuter::RegisterUser() {
    int id = 0;
    if (TryParseInt(StaticValues::userId, id) && id != 0) return;
    StaticValues::userId = "0";
    StaticValues::UpdateData(StoredKeys::userId, StaticValues::userId);
    StaticValues::userStringId = "none";
    StaticValues::UpdateData(StoredKeys::userStringId, StaticValues::userStringId);
    engine::Ref<InternetTaskExecuter> self(this);
    RegisterNewUser([self](const NetResponse<std::string>& r) {
        if (self) self->RegisterUserHandler(r);
    });
}

void InternetTaskExecuter::RegisterUserHandler(const NetResponse<std::string>& response) {
    if (!response.Successful) return;
    auto fields = SplitText(response.Body, ',');
    if (fields.size() >= 2 && IsPlainPositiveNumber(fields[0]) && !fields[1].empty()) {
        StaticValues::userId = fields[0];
        StaticValues::UpdateData(StoredKeys::userId, StaticValues::userId);
        StaticValues::userStringId = fields[1];
        StaticValues::UpdateData(StoredKeys::userStringId, StaticValues::userStringId);
        return;
    }
    // A reply the server should not give: asking again at once would ask without end, so
    // the next try waits as a failed request does.
    engine::Debug::LogWarning("Registration reply refused (no user id and code); registering again in " +
                              ValueText::FormatFloat(kRegisterRetryDelay) + " s");
    StartCoroutine(RegisterAgainRoutine());
}

engine::Routine InternetTaskExecuter::RegisterAgainRoutine() {
    co_await engine::WaitForSeconds{kRegisterRetryDelay};
    RegisterUser();
}

void InternetTaskExecuter::Get_Update_Analitics() {
    engine::Ref<InternetTaskExecuter> self(this);
    GetAnaliticsData([self](bool ok) {
        if (ok && self) self->UpdateAnaliticsData();
    });
}

void InternetTaskExecuter::GetAnaliticsData(std::function<void(bool)> callback) {
    if (UserId() == "0") {
        if (callback) callback(false);
        return;
    }
    engine::Ref<InternetTaskExecuter> self(this);
    GetAnaliticData([self, callback](const NetResponse<std::string>& r) {
        const bool ok = self && self->ApplyProfile(r);
        if (callback) callback(ok);
    });
}

void InternetTaskExecuter::UpdateAnaliticsData() {
    if (UserId() == "0") return;
    UpdateAnaliticData(Ignore);
}

bool InternetTaskExecuter::ApplyProfile(const NetResponse<std::string>& response) {
    if (!response.Successful) return false;
    if (response.Body == "OK") {
        StaticValues::LoadData();
        return true;
    }
    auto f = SplitText(response.Body, ',');
    if (f.size() <= 10) return false;

    // The whole record is checked before anything is written: a short or damaged copy of
    // the profile changes nothing.
    if (f.size() < 23) {
        engine::Debug::LogWarning("Profile reply refused: " + std::to_string(f.size()) + " fields, 23 needed");
        return false;
    }
    int v[23] = {};
    for (int i : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 21, 22}) {
        if (!TryParseInt(f[i], v[i])) {
            engine::Debug::LogWarning("Profile reply refused: field " + std::to_string(i) + " is not a number");
            return false;
        }
    }
    bool blocked = false;
    if (!TryParseBool(f[20], blocked)) {
        engine::Debug::LogWarning("Profile reply refused: field 20 is not True or False");
        return false;
    }

    StaticValues::username = f[0];
    StaticValues::UpdateData(StoredKeys::username, f[0]);
    StaticValues::endlessScore.oneWay.maxScore = v[2];
    StaticValues::UpdateData(StoredKeys::endlessOneWay.maxScore, std::to_string(v[2]));
    StaticValues::endlessScore.twoWay.maxScore = v[3];
    StaticValues::UpdateData(StoredKeys::endlessTwoWay.maxScore, std::to_string(v[3]));
    StaticValues::timeTrailScore.oneWay.maxScore = v[4];
    StaticValues::UpdateData(StoredKeys::timeTrailOneWay.maxScore, std::to_string(v[4]));
    StaticValues::timeTrailScore.twoWay.maxScore = v[5];
    StaticValues::UpdateData(StoredKeys::timeTrailTwoWay.maxScore, std::to_string(v[5]));
    StaticValues::maxContinuousNearMiss = v[6];
    StaticValues::UpdateData(StoredKeys::maxContinuousNearMiss, std::to_string(v[6]));
    StaticValues::level = v[8];
    StaticValues::UpdateData(StoredKeys::level, std::to_string(v[8]));
    StaticValues::missionNumber = v[9];
    StaticValues::UpdateData(StoredKeys::missionNumber, std::to_string(v[9]));
    StaticValues::careerNumber = v[10];
    StaticValues::UpdateData(StoredKeys::careerNumber, std::to_string(v[10]));
    StaticValues::SetTotalSilverCoinForCustomizeCar(v[11]);
    StaticValues::SetTotalSilverCoinForBuyCar(v[12]);
    StaticValues::SetTotalCoinForUpgradeCar(v[13]);
    if (port().setGoldCoinNumber) port().setGoldCoinNumber(v[18], false);
    if (port().setSilverCoinNumber) port().setSilverCoinNumber(v[19], false);
    if (port().setTotalGoldCoin) port().setTotalGoldCoin(v[16] - v[18]);
    if (port().setTotalSilverCoin) port().setTotalSilverCoin(v[17] - v[19]);
    StaticValues::blocked = blocked;
    StaticValues::UpdateData(StoredKeys::blocked, blocked ? "True" : "False");
    StaticValues::SetTotalGoldCoinForCustomizeCar(v[21]);
    StaticValues::SetTotalGoldCoinForBuyCar(v[22]);

    engine::GameObject* window = engine::GameObject::FindWithTag("BlockWindow");
    if (blocked && !window) {
        if (port().createBlockWindow) port().createBlockWindow();
    } else if (!blocked && window) {
        if (port().closeBlockWindow) port().closeBlockWindow(window);
    }
    StaticValues::LoadData();
    return true;
}

engine::Routine InternetTaskExecuter::WaitForMenuThen(void (InternetTaskExecuter::*send)()) {
    while (SharedMenuData::state().previousMenuName.empty()) co_await engine::NextFrame{};
    (this->*send)();
}

void InternetTaskExecuter::GetNotification() { StartCoroutine(WaitForMenuThen(&InternetTaskExecuter::SendNotification)); }

void InternetTaskExecuter::SendNotification() {
    if (UserId() == "0") return;
    engine::Ref<InternetTaskExecuter> self(this);
    GetNotification([self](const NetResponse<std::string>& r) {
        if (self) self->NotificationHandler(r);
    });
}

void InternetTaskExecuter::NotificationHandler(const NetResponse<std::string>& response) {
    if (!response.Successful || response.Body == "NONE") return;
    StaticValues::notificationString = response.Body;
    if (port().showNotificationWindow) port().showNotificationWindow();
}

void InternetTaskExecuter::GetPlayerPrizes() { StartCoroutine(WaitForMenuThen(&InternetTaskExecuter::SendPlayerPrizes)); }

void InternetTaskExecuter::SendPlayerPrizes() {
    if (UserId() == "0") return;
    engine::Ref<InternetTaskExecuter> self(this);
    GetPlayerPrizes([self](const NetResponse<std::string>& r) {
        if (self) self->PrizeHandler(r);
    });
}

void InternetTaskExecuter::PrizeHandler(const NetResponse<std::string>& response) {
    if (!response.Successful) return;
    auto f = SplitText(response.Body, ',');
    int coins = 0, gold = 0, keys = 0;
    if (f.size() < 4 || !TryParseInt(f[0], coins) || !TryParseInt(f[1], gold) || !TryParseInt(f[3], keys)) {
        engine::Debug::LogWarning("Prize reply refused: not silver, gold, offer and keys");
        return;
    }
    // The offer field decides the offer alone; one that is not a truth value offers nothing.
    bool offer = false;
    if (!TryParseBool(f[2], offer)) offer = false;
    StaticValues::coinPrize = coins;
    StaticValues::keyPrize = gold;
    StaticValues::primaryKeyPrize = keys;
    if ((coins > 0 || gold > 0 || keys > 0) && port().showPrizeWindow) port().showPrizeWindow();
    if (offer) StartCoroutine(OfferRoutine());
}

engine::Routine InternetTaskExecuter::OfferRoutine() {
    while (!StaticValues::IOcompleted) co_await engine::WaitForSeconds{0.1};
    if (StaticValues::careerNumber > 4 || StaticValues::GetTotalPlayNumber() > 5) {
        if (port().showOfferWindow) port().showOfferWindow();
    }
}

void InternetTaskExecuter::GetQuery() {
    if (UserId() == "0") return;
    engine::Ref<InternetTaskExecuter> self(this);
    GetQuery([self](const NetResponse<std::string>& r) {
        if (self) self->QueryHandler(r);
    });
}

void InternetTaskExecuter::QueryHandler(const NetResponse<std::string>& response) {
    if (!response.Successful || response.Body == "NONE") return;
    std::vector<std::string> statements;
    for (auto& piece : SplitText(response.Body, '#'))
        if (!InternetManager::Trim(piece).empty()) statements.push_back(piece);  // "a#" has no second statement
    if (statements.empty()) return;
    std::set<std::string> written;
    try {
        written = ExecDbQuery::ExecuteServerQueries(statements);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Server statements not applied: ") + e.what());
        return;
    }
    // The state in memory mirrors table G: read it again after the statements changed the
    // table, or its next save would write the old values back.
    if (!written.count("G")) return;
    try {
        StaticValues::LoadData();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Game state not read again after server statements: ") + e.what());
    }
}

// ---- rewarded video --------------------------------------------------------------------------

void InternetTaskExecuter::SetUpRewardedVideo() {
    engine::Ref<InternetTaskExecuter> self(this);
    auto video = platform::AdsService::GetRewardedVideoBuilder()
                     .SetPlacementId(engine::Settings::Get("ads.placementId", "1310"))
                     .SetVideoCompletedCallback([self](bool flag) {
                         engine::Debug::Log(std::string("Rewarded video completed: ") + (flag ? "True" : "False"));
                         if (!self) return;
                         self->rewardedVideoState = RewardedVideoState::noVideoAvailable;
                         self->OnVideoResult(true);
                     })
                     .SetVideoErrorCallback([self](const std::string& message) {
                         engine::Debug::Log("Rewarded video error: " + message);
                         if (self) self->OnVideoResult(false);
                     })
                     .SetVideoReadyCallback([self] {
                         engine::Debug::Log("Rewarded video ready");
                         if (self) self->rewardedVideoState = RewardedVideoState::videoAvailable;
                     })
                     .SetVideoDismissedCallback([self] {
                         engine::Debug::Log("Rewarded video dismissed");
                         if (self) self->OnVideoResult(false);
                     })
                     .SetPlayRequestCancelledCallback([self] {
                         engine::Debug::Log("Rewarded video play request cancelled");
                         if (self) self->OnVideoResult(false);
                     })
                     .Build();
    video_ = video;
}

void InternetTaskExecuter::ShowNewVideo(std::function<void(bool)> callback, engine::Behaviour* owner) {
    if (rewardedVideoState != RewardedVideoState::videoAvailable || !video_) {
        if (callback) callback(false);
        return;
    }
    adCallBack = std::move(callback);
    adCallBackOwner_ = owner;
    adCallBackHasOwner_ = owner != nullptr;
    std::static_pointer_cast<platform::AdsService::RewardedVideo>(video_)->Play();
}

void InternetTaskExecuter::OnVideoResult(bool earned) {
    // One result per play: the first event after a play decides it (a dismissal after a
    // completed video tells nobody).
    auto callback = std::move(adCallBack);
    adCallBack = nullptr;
    const bool ownerGone = adCallBackHasOwner_ && !adCallBackOwner_;
    adCallBackOwner_ = nullptr;
    adCallBackHasOwner_ = false;
    if (!callback || ownerGone) return;
    callback(earned);
}
