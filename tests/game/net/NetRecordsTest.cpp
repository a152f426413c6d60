#include <gtest/gtest.h>

#include "engine/app/Settings.h"
#include "game/core/StaticValues.h"
#include "game/data/AES.h"
#include "game/data/Security.h"
#include "game/net/InternetManager.h"
#include "game/net/NetRequest.h"
#include "game/net/NetResponse.h"
#include "game/net/URLManager.h"

namespace {

using ES = NetRequest::EncriptionSystem;

class NetRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedUser = StaticValues::userId;
        savedStore = StaticValues::storeName;
        savedKey = engine::Settings::Get("security.key");
        engine::Settings::Set("security.key", "Zq3Ab9Kx0Mn7P");
        StaticValues::buildNumber = 62;
        StaticValues::storeName = "Myket";
    }
    void TearDown() override {
        StaticValues::userId = savedUser;
        StaticValues::storeName = savedStore;
        engine::Settings::Set("security.key", savedKey);
        engine::Settings::Set("server.host", "");
    }
    std::string savedUser, savedStore, savedKey;
};

TEST_F(NetRecordsTest, MainChannelCarriesTheUserPrefixFixedAtConstruction) {
    struct Case {
        std::string userId, expected;
    } cases[] = {{"none", "0,62,Myket&GetPackInfos,0"},
                 {"0", "0,62,Myket&GetPackInfos,0"},
                 {"4711", "4711,62,Myket&GetPackInfos,0"}};
    for (const auto& c : cases) {
        StaticValues::userId = c.userId;
        NetRequest request("GetPackInfos,0", 10, 0.1f, true, true, ES::QES);
        StaticValues::userId = "999";  // later changes do not reach a made request
        EXPECT_EQ(request.request, c.expected) << c.userId;
        EXPECT_EQ(request.tryToSendNumber, 10);
    }
    StaticValues::userId = "4711";
    NetRequest club("GetClubInfo,5", 0.5f, true, true, ES::AES);
    EXPECT_EQ(club.request, "GetClubInfo,5");
    EXPECT_EQ(club.tryToSendNumber, 2147483647);
    EXPECT_FLOAT_EQ(club.delayBeforeNextTry, 0.5f);
}

TEST_F(NetRecordsTest, ResponseFactories) {
    auto error = NetResponse<std::string>::Error("FAIL");
    EXPECT_FALSE(error.Successful);
    EXPECT_EQ(error.Message(), "FAIL");
    EXPECT_EQ(error.Body, "");
    auto ok = NetResponse<std::string>::Success("OK");
    EXPECT_TRUE(ok.Successful);
    EXPECT_FALSE(ok.hasMessage());
    EXPECT_EQ(ok.Body, "OK");
}

TEST_F(NetRecordsTest, ReplyUnframingTable) {
    const std::string qes = Security::Encrypt("Begin, two words ,End");
    struct Case {
        std::string error, body;
        bool decipher;
        ES system;
        bool successful;
        std::string text;  // body on success, message on failure
    } cases[] = {
        {"Cannot connect to destination host", "Begin,OK,End", false, ES::QES, false,
         "Cannot connect to destination host"},
        {"", "Begin,OK,End", false, ES::QES, true, "OK"},
        {"", "Begin,fail,End", false, ES::QES, false, "fail"},
        {"", "Begin,NoMatchFound,End", false, ES::QES, false, "NoMatchFound"},
        {"", "Begin, ,End", false, ES::QES, false, "Response is Empty"},
        {"", "Begin,,End", false, ES::QES, false, "Response is Empty"},
        {"", "Begin,End", false, ES::QES, false, "Response is Empty"},  // frames overlap
        {"", "OK", false, ES::QES, false, "Invalid Response"},
        {"", "", false, ES::QES, false, "Invalid Response"},
        {"", " \n", true, ES::QES, false, "Invalid Response"},
        {"", "\nBegin,OK,End", false, ES::QES, false, "Invalid Response"},  // not trimmed
        {"", "Begin,a,End,b,End", false, ES::QES, true, "a,End,b"},
        {"", "\n " + qes + "\r\n", true, ES::QES, true, " two words "},  // trimmed, then deciphered
        {"", AES::Encrypt("Begin,12,ABC,End"), true, ES::AES, true, "12,ABC"},
        {"", "not base64 at all", true, ES::AES, false, "Invalid Response"},
        {"", "Begin,OK,End", true, ES::QES, false, "Invalid Response"},  // plain where a cipher was due
    };
    for (const auto& c : cases) {
        auto r = InternetManager::RawResponseToNetResponse(c.error, c.body, c.decipher, c.system);
        EXPECT_EQ(r.Successful, c.successful) << c.body;
        if (c.successful) {
            EXPECT_EQ(r.Body, c.text) << c.body;
        } else {
            EXPECT_EQ(r.Message(), c.text) << c.body;
            EXPECT_EQ(r.Body, "") << c.body;
        }
    }
}

TEST_F(NetRecordsTest, EndpointsAndMarketLinks) {
    engine::Settings::Set("server.host", "");
    EXPECT_EQ(URLManager::baseUrl(), "");
    EXPECT_EQ(URLManager::clubUrl(), "");

    engine::Settings::Set("server.host", "http://127.0.0.1:8080/");
    EXPECT_EQ(URLManager::baseUrl(), "http://127.0.0.1:8080/traffic/trafficmainnew.php");
    EXPECT_EQ(URLManager::clubUrl(), "http://127.0.0.1:8080/traffic/v7/clubs.php");

    for (const char* market : {"CafeBazaar", "IranApps", "Myket", "AppStore", "Other"})
        for (const char* entry : {"generalAppReviewUrl", "inAppReviewUrl", "storePackageName"})
            engine::Settings::Set(std::string("market.") + market + "." + entry, std::string(market) + "/" + entry);

    StaticValues::storeName = "AppStore";
    EXPECT_EQ(URLManager::billboardAssetBundleUrl(), "http://127.0.0.1:8080/traffic/assetbundles/billboards/ios/");
    EXPECT_EQ(URLManager::clubAssetBundleUrl(), "http://127.0.0.1:8080/traffic/assetbundles/clubevents/ios/");
    EXPECT_EQ(URLManager::generalAppReviewUrl(), "AppStore/generalAppReviewUrl");
    EXPECT_EQ(URLManager::inAppReviewUrl(), "");
    EXPECT_EQ(URLManager::storePackageName(), "");

    StaticValues::storeName = "Myket";
    EXPECT_EQ(URLManager::billboardAssetBundleUrl(),
              "http://127.0.0.1:8080/traffic/assetbundles/billboards/android/v2/");
    EXPECT_EQ(URLManager::inAppReviewUrl(), "Myket/inAppReviewUrl");
    EXPECT_EQ(URLManager::storePackageName(), "");

    StaticValues::storeName = "CafeBazaar";
    EXPECT_EQ(URLManager::storePackageName(), "CafeBazaar/storePackageName");

    StaticValues::storeName = "Other";
    EXPECT_EQ(URLManager::generalAppReviewUrl(), "");
    EXPECT_EQ(URLManager::inAppReviewUrl(), "");
    EXPECT_EQ(URLManager::clubAssetBundleUrl(), "http://127.0.0.1:8080/traffic/assetbundles/clubevents/android/");
}

}  // namespace
