#include <gtest/gtest.h>

#include "game/data/Security.h"
#include "game/data/StoredKeys.h"
#include "game/economy/CoinManager.h"
#include "tests/game/net/NetFixture.h"

namespace {

const char* kProfile = "Sara,x,100,200,300,400,7,x,5,3,6,10,20,30,x,x,90,900,40,600,false,4,8";

class StartupTasksTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        InternetTaskExecuter::port().setSilverCoinNumber = CoinManager::SetSilverCoinNumber;
        InternetTaskExecuter::port().setGoldCoinNumber = CoinManager::SetGoldCoinNumber;
        InternetTaskExecuter::port().setTotalSilverCoin =
            CoinManager::SetTotalSpendedSilverCoinNumber;
        InternetTaskExecuter::port().setTotalGoldCoin = CoinManager::SetTotalSpendedGoldCoinNumber;
        InternetTaskExecuter::port().showNotificationWindow = [this] { ++notices; };
        InternetTaskExecuter::port().showPrizeWindow = [this] { ++prizes; };
        InternetTaskExecuter::port().showOfferWindow = [this] { ++offers; };
        InternetTaskExecuter::port().createBlockWindow = [this] { ++blockWindows; };
        InternetTaskExecuter::port().closeBlockWindow = [this](engine::GameObject*) {
            ++blockCloses;
        };
    }
    // The five tasks of the first scene's start routine, in order, without waiting.
    void StartUpTasks() {
        gateway->RegisterUser();
        gateway->Get_Update_Analitics();
        gateway->GetNotification();
        gateway->GetPlayerPrizes();
        gateway->GetQuery();
    }
    static NetResponse<std::string> Ok(const std::string& body) { return NetResponse<std::string>::Success(body); }

    int notices = 0, prizes = 0, offers = 0, blockWindows = 0, blockCloses = 0;
};

TEST_F(StartupTasksTest, FirstStartRegistersOnlyThenTheMenuTasksFollow) {
    StaticValues::userId = "none";
    server.Script("RegisterNewUser", {GameServer::Framed("4711,K7Q2")});
    server.Script("GetNotification", {GameServer::PlainFramed("NONE")});
    server.Script("GetPlayerPrizes", {GameServer::Framed("0,0,False,0")});
    StartUpTasks();
    EXPECT_EQ(Stored("b2"), "0");
    EXPECT_EQ(Stored("b9"), "none");
    ASSERT_TRUE(RunUntil([] { return StaticValues::userId == "4711"; }));
    Settle(1);
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].command, "RegisterNewUser");
    EXPECT_EQ(server.received()[0].user, "0");
    EXPECT_EQ(Stored("b2"), "4711");
    EXPECT_EQ(Stored("b9"), "K7Q2");
    EXPECT_EQ(StaticValues::userStringId, "K7Q2");

    SharedMenuData::state().previousMenuName = "MainMenu";  // the first menu has been shown
    ASSERT_TRUE(RunUntil([&] { return server.received().size() == 3; }));
    Settle(0.5);
    EXPECT_EQ(server.received("GetNotification").at(0).commandText.rfind("GetNotification,4711,", 0), 0u);
    EXPECT_EQ(server.received("GetPlayerPrizes").at(0).commandText, "GetPlayerPrizes,4711");
    EXPECT_EQ(server.count("GetAnalytic"), 0);
    EXPECT_EQ(server.count("GetQuery"), 0);
    EXPECT_EQ(notices + prizes + offers, 0);
}

TEST_F(StartupTasksTest, LaterStartSynchronisesTheProfile) {
    StaticValues::userId = "4711";
    StaticValues::UpdateData("b2", "4711");
    SharedMenuData::state().previousMenuName = "MainMenu";
    server.Script("GetAnalytic", {GameServer::Framed(kProfile)});
    server.Script("UpdateAnalytic", {GameServer::Framed("OK")});
    server.Script("GetNotification", {GameServer::PlainFramed("سلام")});
    server.Script("GetPlayerPrizes", {GameServer::Framed("500,0,False,0")});
    server.Script("GetQuery", {GameServer::Framed("INSERT INTO H (b) VALUES('5')#DELETE FROM H WHERE b='6'")});
    StartUpTasks();
    ASSERT_TRUE(RunUntil([&] { return server.count("UpdateAnalytic") == 1; }));
    Settle(0.5);
    EXPECT_EQ(server.count("RegisterNewUser"), 0);

    EXPECT_EQ(StaticValues::username, "Sara");
    EXPECT_EQ(Stored("b1"), "Sara");
    EXPECT_EQ(StaticValues::endlessScore.oneWay.maxScore, 100);
    EXPECT_EQ(StaticValues::endlessScore.twoWay.maxScore, 200);
    EXPECT_EQ(StaticValues::timeTrailScore.oneWay.maxScore, 300);
    EXPECT_EQ(StaticValues::timeTrailScore.twoWay.maxScore, 400);
    EXPECT_EQ(StaticValues::maxContinuousNearMiss, 7);
    EXPECT_EQ(StaticValues::level, 5);
    EXPECT_EQ(StaticValues::missionNumber, 3);
    EXPECT_EQ(StaticValues::careerNumber, 6);
    EXPECT_EQ(StaticValues::totalSilverCoinForCustomizeCar, 10);
    EXPECT_EQ(StaticValues::totalSilverCoinForBuyCar, 20);
    EXPECT_EQ(StaticValues::totalCoinForUpgradeCar, 30);
    EXPECT_EQ(StaticValues::goldCoinNo, 40);
    EXPECT_EQ(StaticValues::totalSpendedGoldCoin, 50);
    EXPECT_EQ(StaticValues::silverCoinNo, 600);
    EXPECT_EQ(StaticValues::totalSpendedSilverCoin, 300);
    EXPECT_FALSE(StaticValues::blocked);
    EXPECT_EQ(Stored("b4"), "False");
    EXPECT_EQ(StaticValues::totalGoldCoinForCustomizeCar, 4);
    EXPECT_EQ(StaticValues::totalGoldCoinForBuyCar, 8);

    // The upload carries the synchronised profile.
    auto up = server.received("UpdateAnalytic").at(0).fields;
    ASSERT_EQ(up.size(), 27u);
    EXPECT_EQ(up[1], "Sara");
    EXPECT_EQ(up[9], "5");
    EXPECT_EQ(up[19], "90");
    EXPECT_EQ(up[20], "900");

    EXPECT_EQ(StaticValues::notificationString, "سلام");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(StaticValues::coinPrize, 500);
    EXPECT_EQ(prizes, 1);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(db_->Query("select b from H"), (std::vector<std::vector<std::string>>{{"5"}}));
}

TEST_F(StartupTasksTest, StoredIdsThatAreNotANumberRegisterAgain) {
    server.Script("RegisterNewUser", {GameServer::Slow(GameServer::Framed("FAIL"), 0)});
    int expected = 0;
    for (const char* id : {"0", "none", "", "abc", "17", "-3"}) {
        StaticValues::userId = id;
        gateway->RegisterUser();
        const bool registers = std::string(id) != "17" && std::string(id) != "-3";
        if (registers) ++expected;
        EXPECT_EQ(StaticValues::userId, registers ? "0" : id) << id;
    }
    Settle(0.5);
    EXPECT_EQ(server.count("RegisterNewUser"), expected);
    engine::WebRequest::AbortAll();
}

// A reply without a plain positive user id and a code is refused, and the next registration
// waits the task's retry delay instead of going out at once.
TEST_F(StartupTasksTest, AMalformedRegistrationReplyIsAskedAgainAfterTheRetryDelay) {
    StaticValues::userId = "none";
    const std::vector<std::string> malformed = {"abc,XYZ", "4242", "-5,C", "0042,C", "+7,C", "12,"};
    std::vector<GameServer::Reply> replies;
    for (const auto& r : malformed) replies.push_back(GameServer::Framed(r));
    replies.push_back(GameServer::Framed("12,CODE"));
    server.Script("RegisterNewUser", replies);
    gateway->RegisterUser();
    for (std::size_t i = 1; i <= malformed.size(); ++i) {
        SCOPED_TRACE(malformed[i - 1]);
        ASSERT_TRUE(RunUntil([&] { return server.count("RegisterNewUser") == static_cast<int>(i); }));
        Settle(1);
        Step(57 * 4, 0.25);  // under the delay: nothing more goes out
        Settle(0.5);
        EXPECT_EQ(server.count("RegisterNewUser"), static_cast<int>(i));
        EXPECT_EQ(StaticValues::userId, "0");
        EXPECT_EQ(Stored(StoredKeys::userId), "0");
    }
    ASSERT_TRUE(RunUntil([] { return StaticValues::userId == "12"; }));
    EXPECT_EQ(server.count("RegisterNewUser"), static_cast<int>(malformed.size()) + 1);
    EXPECT_EQ(Stored(StoredKeys::userId), "12");
    EXPECT_EQ(Stored(StoredKeys::userStringId), "CODE");
}

TEST_F(StartupTasksTest, ProfileRepliesThatAreShortOrDamagedChangeNothing) {
    StaticValues::level = 2;
    StaticValues::goldCoinNo = 1;
    std::string bad19 = kProfile;
    bad19.replace(bad19.find(",600,"), 5, ",6x0,");
    std::string bad20 = kProfile;
    bad20.replace(bad20.find(",false,"), 7, ",maybe,");
    for (const std::string& body : {std::string("a,b,c"), std::string("Sara,x,100,200,300,400,7,x,5,3,6,10,20,30,x"),
                                     bad19, bad20}) {
        EXPECT_FALSE(gateway->ApplyProfile(Ok(body))) << body;
        EXPECT_EQ(StaticValues::level, 2) << body;
        EXPECT_EQ(StaticValues::goldCoinNo, 1) << body;
        EXPECT_EQ(Stored("b1"), "<none>") << body;
        EXPECT_EQ(Stored("b5"), "<none>") << body;
    }
    EXPECT_FALSE(gateway->ApplyProfile(NetResponse<std::string>::Error("FAIL")));

    // "OK": nothing to restore, the stored state is read again.
    StaticValues::UpdateData("b5", "9");
    EXPECT_TRUE(gateway->ApplyProfile(Ok("OK")));
    EXPECT_EQ(StaticValues::level, 9);
}

TEST_F(StartupTasksTest, TheBlockedFlagOpensOrClosesTheBlockWindow) {
    std::string blocked = kProfile;
    blocked.replace(blocked.find(",false,"), 7, ",TRUE,");
    EXPECT_TRUE(gateway->ApplyProfile(Ok(blocked)));
    EXPECT_TRUE(StaticValues::blocked);
    EXPECT_EQ(Stored("b4"), "True");
    EXPECT_EQ(blockWindows, 1);

    engine::GameObject* window = engine::GameObject::Create("BlockWindow");
    window->tag = "BlockWindow";
    EXPECT_TRUE(gateway->ApplyProfile(Ok(blocked)));
    EXPECT_EQ(blockWindows, 1);  // already there
    EXPECT_TRUE(gateway->ApplyProfile(Ok(kProfile)));
    EXPECT_EQ(blockCloses, 1);
}

TEST_F(StartupTasksTest, PrizeReplies) {
    struct Case {
        std::string body;
        int prizes, offers;
        int coinPrize;
    } cases[] = {
        {"0,0,False,0", 0, 0, 0},
        {"0,0,True,0", 0, 1, 0},
        {"500,0,false,0", 1, 0, 500},
        {"0,0,False,2", 1, 0, 0},
        // The offer field decides only the offer: the prize stands whatever it holds.
        {"500,0,,0", 1, 0, 500},
        {"500,0,0,0", 1, 0, 500},
        {"0,0,yes,3", 1, 0, 0},
        {"700,0", 0, 0, -1},        // too short: refused
        {"x,0,False,0", 0, 0, -1},  // not a number: refused
    };
    StaticValues::IOcompleted = true;
    StaticValues::careerNumber = 5;
    for (const auto& c : cases) {
        prizes = offers = 0;
        StaticValues::coinPrize = -1;
        gateway->PrizeHandler(Ok(c.body));
        Step(3);
        EXPECT_EQ(prizes, c.prizes) << c.body;
        EXPECT_EQ(offers, c.offers) << c.body;
        EXPECT_EQ(StaticValues::coinPrize, c.coinPrize) << c.body;
    }
}

TEST_F(StartupTasksTest, TheOfferWaitsForTheStoredStateAndNeedsProgress) {
    StaticValues::careerNumber = 1;
    StaticValues::endlessScore.oneWay.totalPlay = 6;
    gateway->PrizeHandler(Ok("0,0,True,0"));
    Step(60);
    EXPECT_EQ(offers, 0);  // the stored state is not read yet
    StaticValues::IOcompleted = true;
    Step(10);
    EXPECT_EQ(offers, 1);

    StaticValues::endlessScore.oneWay.totalPlay = 0;
    gateway->PrizeHandler(Ok("0,0,True,0"));
    Step(10);
    EXPECT_EQ(offers, 1);  // a new player gets no offer
}

TEST_F(StartupTasksTest, ServerStatementsRunInOneTransaction) {
    gateway->QueryHandler(Ok("NONE"));
    gateway->QueryHandler(NetResponse<std::string>::Error("FAIL"));
    EXPECT_EQ(db_->Count("H"), 0);

    gateway->QueryHandler(Ok("INSERT INTO H (b) VALUES(1)#INSERT INTO H (b) VALUES(2)#"));  // the empty piece is skipped
    EXPECT_EQ(db_->Query("select b from H order by a"),
              (std::vector<std::vector<std::string>>{{"1"}, {"2"}}));
    EXPECT_FALSE(Logged("Server statements not applied"));

    gateway->QueryHandler(Ok("INSERT INTO H (b) VALUES(3)#INSERT INTO Nowhere VALUES(4)"));
    EXPECT_EQ(db_->Count("H"), 2);  // the good statement was rolled back with the bad one
    EXPECT_TRUE(Logged("Server statements not applied"));
}

// A statement that changes the state's table: the state in memory follows, so a later save of
// it does not write the old value back.
TEST_F(StartupTasksTest, ServerStatementsOnTheStateTableAreReadBack) {
    CoinManager::SetSilverCoinNumber(0, false);
    ASSERT_EQ(db_->Count("G"), 1);  // the silver balance's row alone
    const std::string l1 = db_->Query("select a from G")[0][0];
    CoinManager::SetGoldCoinNumber(3, false);
    gateway->QueryHandler(Ok("UPDATE G SET c='" + Security::Encrypt("777") + "' WHERE a=" + l1));
    EXPECT_EQ(StaticValues::silverCoinNo, 777);
    CoinManager::SetGoldCoinNumber(4, false);
    EXPECT_EQ(Stored(StoredKeys::silverCoinNo), "777");
    // Statements on other tables leave the state as it is.
    StaticValues::goldCoinNo = 99;
    gateway->QueryHandler(Ok("INSERT INTO H (b) VALUES(1)"));
    EXPECT_EQ(StaticValues::goldCoinNo, 99);
}

TEST_F(StartupTasksTest, NoticeReplies) {
    gateway->NotificationHandler(Ok("NONE"));
    gateway->NotificationHandler(NetResponse<std::string>::Error("Invalid Response"));
    EXPECT_EQ(notices, 0);
    gateway->NotificationHandler(Ok("Update now"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(StaticValues::notificationString, "Update now");
}

}  // namespace
