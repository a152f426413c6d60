/*
 * Checks the exact text of the commands the gateway sends, as a test server receives it. Each test
 * sets the player's global values, calls the gateway, waits for the command to arrive and compares
 * its fields, their order, the number format and the channel. Player texts pass through a filter
 * in most commands, because the characters it replaces would otherwise be read as separators. Two
 * tests look at sending itself: a player without an id sends no records, and a club command that
 * keeps failing is repeated a fixed number of times.
 */
#include <gtest/gtest.h>

#include "tests/game/net/NetFixture.h"

namespace {

// Stand-ins for the records of the club and leaderboard screens, with the fields the commands
// read.
enum class EventType { NearMiss, Score };
enum class MapName { random, map2 };
enum class LightName { day, night };
enum class Direction { oneWay, twoWay };
enum class EntryType { gold, silver, key };
// The overloads stand in the same namespace as their enums, so argument-dependent lookup finds
// them when a gateway template turns an event's fields into text.
std::string ToString(EventType v) { return v == EventType::NearMiss ? "NearMiss" : "Score"; }
std::string ToString(MapName v) { return v == MapName::random ? "random" : "map2"; }
std::string ToString(LightName v) { return v == LightName::day ? "day" : "night"; }
std::string ToString(Direction v) { return v == Direction::oneWay ? "oneWay" : "twoWay"; }
std::string ToString(EntryType v) { return v == EntryType::gold ? "gold" : v == EntryType::silver ? "silver" : "key"; }

// The defaults differ from one another so that swapped fields show up in the sent text. Whole and
// fractional floats are mixed to show that 1 is sent as "1" and 0.25 as "0.25".
struct FakeEvent {
    std::string serverEventName = "Weekend";
    EventType eventType = EventType::NearMiss;
    float eventTime = 90.5f;
    int eventDuration = 3;
    MapName map = MapName::map2;
    LightName light = LightName::night;
    Direction direction = Direction::twoWay;
    float leftSideDensity = 0.25f, rightSideDensity = 1, masevaSpeed = 1.5f, nearMissPrizeTime = 2;
    std::string requiredCarName = "Any";
    EntryType entryType = EntryType::silver;
    int entryPrice = 500;
};
struct FakeClub {
    std::string clubId = "44";
    // Name and description contain the four characters the filter replaces, so creating and
    // editing a club also test the filter.
    std::string clubName = "Fast#Cars*";
    std::string clubDescription = "we|drive~";
    int clubLogoId = 3;
    int minLevel = 5;
    // The state is sent as its number, so closed arrives as 1.
    enum class State { open, closed } clubState = State::closed;
};

class CommandsTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // Commands are answered with OK unless a test says otherwise, so none is repeated because
        // of a failure.
        server.SetDefault(GameServer::Framed("OK"));
    }
    // Waits until the command has arrived and returns the first one of that name; it does not
    // check that there was just one. On a timeout the failure is recorded and an empty record is
    // returned, so front() is never called on an empty list.
    GameServer::Received Only(const std::string& command) {
        EXPECT_TRUE(RunUntil([&] { return server.count(command) > 0; })) << command;
        auto got = server.received(command);
        return got.empty() ? GameServer::Received{} : got.front();
    }
    static void Nothing(const NetResponse<std::string>&) {}
};

TEST_F(CommandsTest, UpdateRecordsSendsThirteenFieldsInOrder) {
    StaticValues::endlessScore.oneWay.maxScore = 11;
    StaticValues::endlessScore.twoWay.maxScore = 12;
    StaticValues::timeTrailScore.oneWay.maxScore = 13;
    StaticValues::timeTrailScore.twoWay.maxScore = 14;
    StaticValues::maxContinuousNearMiss = 15;
    // Distances are kept in kilometres and sent as whole metres: 2.3456 becomes 2346 and 1.2004
    // becomes 1200.
    StaticValues::endlessScore.oneWay.maxDistance = 2.3456f;  // km
    StaticValues::endlessScore.oneWay.maxTodayScore = 21;
    StaticValues::endlessScore.twoWay.maxTodayScore = 22;
    StaticValues::timeTrailScore.oneWay.maxTodayScore = 23;
    StaticValues::timeTrailScore.twoWay.maxTodayScore = 24;
    StaticValues::maxTodayNearMiss = 25;
    StaticValues::maxTodayDistance = 1.2004f;
    gateway->UpdateRecords();
    auto got = Only("UpdateRecords");
    EXPECT_EQ(got.user, "17");
    EXPECT_EQ(got.fields, (std::vector<std::string>{"17", "11", "12", "13", "14", "15", "2346", "21", "22", "23",
                                                    "24", "25", "1200"}));
}

TEST_F(CommandsTest, UpdateRecordsIsNotSentWhileRegistering) {
    StaticValues::userId = "0";
    gateway->UpdateRecords();
    // Gives a wrongly sent command half a second to arrive; counting at once would pass even if it
    // were still on its way.
    Settle(0.5);
    EXPECT_EQ(server.count("UpdateRecords"), 0);
}

TEST_F(CommandsTest, UpdateAnalyticSendsTwentySevenFieldsWithTheNameFiltered) {
    StaticValues::username = "a#b*c|d~e";
    StaticValues::level = 7;
    StaticValues::missionNumber = 3;
    StaticValues::careerNumber = 9;
    StaticValues::goldCoinNo = 40;
    StaticValues::totalSpendedGoldCoin = 2;
    StaticValues::silverCoinNo = 1000;
    StaticValues::totalSpendedSilverCoin = 500;
    StaticValues::currentBuildVersion = "2.6.7";
    StaticValues::platform = "android";
    StaticValues::viewedVideoNo = 3;
    gateway->UpdateAnaliticData(Nothing);
    auto got = Only("UpdateAnalytic");
    ASSERT_EQ(got.fields.size(), 27u);
    EXPECT_EQ(got.fields[0], "17");
    // The replacements one by one: # becomes +, * becomes a dot, | becomes ! and ~ becomes a minus
    // sign.
    EXPECT_EQ(got.fields[1], "a+b.c!d-e");
    EXPECT_EQ(got.fields[9], "7");
    EXPECT_EQ(got.fields[10], "3");
    EXPECT_EQ(got.fields[11], "9");
    // Current balance plus what was spent: 40 + 2 gold here, and 1000 + 500 silver in the next
    // field. The balances alone follow in fields 21 and 22.
    EXPECT_EQ(got.fields[19], "42");
    EXPECT_EQ(got.fields[20], "1500");
    EXPECT_EQ(got.fields[21], "40");
    EXPECT_EQ(got.fields[22], "1000");
    const std::string text = got.commandText;
    // The end is compared as raw text to show that the empty field between platform and video
    // count is sent and not dropped.
    EXPECT_EQ(text.substr(text.size() - std::string(",2.6.7,android,,3").size()), ",2.6.7,android,,3");

}

TEST_F(CommandsTest, MainChannelCommandTexts) {
    StaticValues::userStringId = "REF9";
    StaticValues::username = "x#y";
    StaticValues::currentBuildVersion = "2.6.7";
    gateway->GetNotification(Nothing);
    gateway->CheckReagent("CODE1", Nothing);
    gateway->CreateReagentRequest(Nothing);
    gateway->GetTopRecores("endlessTwoWay", "weekly", Nothing);
    gateway->RegisterNewUser(Nothing);
    // All five commands are already under way; Only picks each by its name, so the order of
    // arrival does not matter.
    EXPECT_EQ(Only("GetNotification").commandText, "GetNotification,17,2.6.7");
    EXPECT_EQ(Only("CheckReagent").commandText, "CheckReagent,CODE1,17,x#y");  // not filtered
    EXPECT_EQ(Only("CreateReagentRequest").commandText, "CreateReagentRequest,REF9");
    EXPECT_EQ(Only("GetTopRecores").commandText, "GetTopRecores,17,endlessTwoWay,weekly");
    auto reg = Only("RegisterNewUser");
    ASSERT_EQ(reg.fields.size(), 3u);
    // The device id and memory size depend on the machine running the test, so they are compared
    // with the engine's values and not with fixed text.
    EXPECT_EQ(reg.fields[0], engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(reg.fields[2], std::to_string(engine::SystemInfo::systemMemorySize));
}

TEST_F(CommandsTest, PackInfosNamesAnUnregisteredPlayerZero) {
    StaticValues::userId = "none";
    // The same player id "none" is sent in two ways: the pack request replaces it with 0, the
    // prize request passes it on unchanged.
    gateway->GetPackInfo(Nothing);
    gateway->GetPlayerPrizes(Nothing);
    auto pack = Only("GetPackInfos");
    EXPECT_EQ(pack.user, "0");
    EXPECT_EQ(pack.commandText, "GetPackInfos,0");
    EXPECT_EQ(Only("GetPlayerPrizes").commandText, "GetPlayerPrizes,none");
}

TEST_F(CommandsTest, CreateLocalClubEventSendsSixteenFieldsOnTheClubsChannel) {
    gateway->CreateLocalClubEvent("44", FakeEvent{}, Nothing);
    auto got = Only("CreateLocalClubEvent");
    EXPECT_EQ(got.channel, "AES");
    // On this channel the whole received text is the command itself, with nothing before it.
    EXPECT_EQ(got.text, got.commandText);  // no prefix
    EXPECT_EQ(got.fields, (std::vector<std::string>{"17", "44", "Weekend", "NearMiss", "90.5", "3", "map2", "night",
                                                    "twoWay", "0.25", "1", "1.5", "2", "Any", "silver", "500"}));
}

TEST_F(CommandsTest, ClubChannelCommandTexts) {
    StaticValues::username = "N*m";
    StaticValues::profilePictureName = "avatar_12";
    StaticValues::level = 4;
    StaticValues::missionNumber = 2;
    StaticValues::onlineVersion = 25;
    StaticValues::platform = "android";
    StaticValues::storeName = "Myket";
    StaticValues::playerDetails = "details";
    gateway->ClubLogin(Nothing);
    gateway->CreateClub(FakeClub{}, Nothing);
    gateway->EditClub(FakeClub{}, Nothing);
    gateway->SearchClub("Fast#Cars", Nothing);
    gateway->DeleteUserFromClub("44", "9", 2, Nothing);
    gateway->UpdateEventRecord("44", 8, 1234.5f, Nothing);
    gateway->UpdateLocalEventRecord("44", 77.25f, 6, Nothing);
    gateway->ChangeUserRole("9", "admin", Nothing);
    const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
    // The picture name avatar_12 is sent as its number alone, 12.
    EXPECT_EQ(Only("ClubLogin").commandText, "ClubLogin,17,N.m,12,0,4,2,25,android,Myket,details");
    EXPECT_EQ(Only("CreateClub").commandText, "CreateClub,17,Fast+Cars.,we!drive-,3,5,1");
    EXPECT_EQ(Only("EditClub").commandText, "EditClub,44,Fast+Cars.,we!drive-,3,5,1");
    // The searched text is filtered as every player text is: it cannot add a field or a row.
    EXPECT_EQ(Only("SearchClub").commandText, "SearchClub,Fast+Cars");
    EXPECT_EQ(Only("DeleteUserFromClub").commandText, "DeleteUserFromClub,44,9,2");
    // The order on the wire differs from the call: the score comes before the filtered name, and
    // the 8 after it. The local event command below carries no name.
    EXPECT_EQ(Only("UpdateEventRecord").commandText, "UpdateEventRecord,17,44,1234.5,N.m,8," + id);
    EXPECT_EQ(Only("UpdateLocalEventRecord").commandText, "UpdateLocalEventRecord,17,44,77.25,6," + id);
    EXPECT_EQ(Only("ChangeUserRole").commandText, "ChangeUserRole,9,admin");
    // Covers everything the server received in this test, so a command sent on the wrong channel
    // fails even if its text is right.
    for (const auto& r : server.received()) EXPECT_EQ(r.channel, "AES") << r.command;
}

TEST_F(CommandsTest, ClubCommandsTryElevenTimes) {
    // With every answer a failure, the command is sent until its tries run out. The callback must
    // then run once, with the last answer, and not once for each try.
    server.SetDefault(GameServer::Framed("FAIL"));
    int calls = 0;
    gateway->GetClubInfo("44", [&](const NetResponse<std::string>& r) {
        ++calls;
        EXPECT_EQ(r.Message(), "FAIL");
    });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_EQ(server.count("GetClubInfo"), 11);
    EXPECT_EQ(calls, 1);
}

TEST_F(CommandsTest, SingleTextForm) {
    // The shortest text that stands for the float: 0.1f gives "0.1" and not the longer digits of
    // its exact value.
    EXPECT_EQ(InternetTaskExecuter::Single(0.1f), "0.1");
    EXPECT_EQ(InternetTaskExecuter::Single(20), "20");
    EXPECT_EQ(InternetTaskExecuter::Single(1234.5f), "1234.5");
    // A half is rounded away from zero: 1234.5 gives 1235, where rounding to the even neighbour
    // would give 1234.
    EXPECT_EQ(InternetTaskExecuter::F0(1234.5f), "1235");
    EXPECT_EQ(InternetTaskExecuter::F0(0.2f), "0");
}

}  // namespace
