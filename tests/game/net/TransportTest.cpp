#include <gtest/gtest.h>

#include <stdexcept>

#include "game/net/InternetManager.h"
#include "tests/game/net/NetFixture.h"

namespace {

using ES = NetRequest::EncriptionSystem;

class TransportTest : public NetFixture {
protected:
    struct Outcome {
        int calls = 0;
        NetResponse<std::string> last;
        double at = -1;  // game time of the last callback
    };
    // Sends one request and runs until its callback (or the time-out).
    std::shared_ptr<Outcome> Send(NetRequest request) {
        auto outcome = std::make_shared<Outcome>();
        InternetTaskExecuter::state().requestExecuter(std::move(request),
                                                      [outcome](const NetResponse<std::string>& r) {
                                                          ++outcome->calls;
                                                          outcome->last = r;
                                                          outcome->at = engine::Time::time();
                                                      });
        return outcome;
    }
    std::shared_ptr<Outcome> SendAndWait(NetRequest request) {
        auto outcome = Send(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return outcome->calls > 0; }, 100));
        return outcome;
    }
};

TEST_F(TransportTest, RepliesFromTheServer) {
    struct Case {
        const char* name;
        GameServer::Reply reply;
        ES system;
        bool successful;
        std::string text;
    } cases[] = {
        {"framed", GameServer::Framed("12,ABC"), ES::QES, true, "12,ABC"},
        {"framed clubs", GameServer::Framed("OK"), ES::AES, true, "OK"},
        {"fail", GameServer::Framed("FAIL"), ES::QES, false, "FAIL"},
        {"fail small", GameServer::Framed("fail"), ES::AES, false, "fail"},
        {"no match", GameServer::Framed("NOMATCHFOUND"), ES::QES, false, "NOMATCHFOUND"},
        {"blank payload", GameServer::Framed("  "), ES::QES, false, "Response is Empty"},
        {"overlapping frames", GameServer::Raw(Security::Encrypt("Begin,End")), ES::QES, false, "Response is Empty"},
        {"no frame", GameServer::Raw(Security::Encrypt("OK")), ES::QES, false, "Invalid Response"},
        {"empty body", GameServer::Raw(""), ES::QES, false, "Invalid Response"},
        {"undecipherable", GameServer::Raw("%%%"), ES::AES, false, "Invalid Response"},
        {"sent in the clear", GameServer::PlainFramed("OK"), ES::QES, false, "Invalid Response"},
    };
    for (const auto& c : cases) {
        server.Script("Ping", {c.reply});
        auto outcome = SendAndWait(NetRequest("Ping,1", 0, 0.1f, true, true, c.system));
        EXPECT_EQ(outcome->calls, 1) << c.name;
        EXPECT_EQ(outcome->last.Successful, c.successful) << c.name;
        EXPECT_EQ(c.successful ? outcome->last.Body : outcome->last.Message(), c.text) << c.name;
    }
    EXPECT_EQ(server.count("Ping"), static_cast<int>(std::size(cases)));
}

TEST_F(TransportTest, ConnectionFailuresCarryTheErrorText) {
    struct Case {
        const char* name;
        GameServer::Reply reply;
    } cases[] = {
        {"dropped connection", GameServer::Drop()},
        {"too slow", GameServer::Slow(GameServer::Framed("OK"), 600)},
        {"server error", GameServer::Reply{GameServer::Reply::Kind::Raw, "oops", 0, 500}},
    };
    engine::Settings::Set("web.timeout", "0.2");
    for (const auto& c : cases) {
        server.Script("Ping", {c.reply});
        auto outcome = SendAndWait(NetRequest("Ping,1", 0, 0.1f, true, true, ES::QES));
        EXPECT_EQ(outcome->calls, 1) << c.name;
        EXPECT_FALSE(outcome->last.Successful) << c.name;
        EXPECT_NE(outcome->last.Message(), "") << c.name;
        EXPECT_NE(outcome->last.Message(), "Invalid Response") << c.name;
    }
}

TEST_F(TransportTest, NoHostFailsLikeAnUnreachableServer) {
    engine::Settings::Set("server.host", "");
    auto outcome = SendAndWait(NetRequest("Ping,1", 0, 0.1f, true, true, ES::QES));
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->last.Successful);
    EXPECT_NE(outcome->last.Message(), "");
    EXPECT_EQ(server.count("Ping"), 0);
}

TEST_F(TransportTest, PostsOneScrambledFieldWithoutExpectOrChunks) {
    server.Script("Ping", {GameServer::Framed("OK")});
    SendAndWait(NetRequest("Ping,a b,ج", 0, 0.1f, true, true, ES::QES));
    auto got = server.received("Ping");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "17,62,Myket&Ping,a b,ج");
    EXPECT_NE(got[0].data.find("Ping"), 0u);  // not sent in the clear
    EXPECT_FALSE(got[0].hadExpect);
    EXPECT_FALSE(got[0].chunked);
}

// Attempts and waits, under the manual clock: n further tries mean n + 1 attempts with a wait
// of the delay after each failure, the last included, and one callback at the end.
TEST_F(TransportTest, RetriesAndWaitsInScaledTime) {
    struct Case {
        int tries;
        float delay;
        double timeScale;
        int attempts;
        double gameSecondsAtCallback;
    } cases[] = {
        {0, 2.0f, 1.0, 1, 2.0},
        {1, 2.0f, 1.0, 2, 4.0},
        {3, 0.5f, 1.0, 4, 2.0},
        {1, 1.0f, 0.5, 2, 2.0},  // game time runs at half speed: 4 s of real time
    };
    server.Script("Ping", {GameServer::Framed("FAIL")});
    int before = 0;
    for (const auto& c : cases) {
        engine::Time::timeScale = c.timeScale;
        const double start = engine::Time::time();
        const double startReal = engine::Time::unscaledTime();
        auto outcome = SendAndWait(NetRequest("Ping,1", c.tries, c.delay, true, true, ES::QES));
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(outcome->last.Message(), "FAIL");
        EXPECT_EQ(server.count("Ping") - before, c.attempts) << c.tries;
        // Each attempt costs a frame or two of its own on top of the waits.
        const double slack = 0.05 * c.attempts;
        EXPECT_GE(outcome->at - start, c.gameSecondsAtCallback - 1e-6) << c.tries;
        EXPECT_NEAR(outcome->at - start, c.gameSecondsAtCallback, slack) << c.tries;
        EXPECT_NEAR(engine::Time::unscaledTime() - startReal, c.gameSecondsAtCallback / c.timeScale,
                    slack / c.timeScale);
        Settle(1.0);
        EXPECT_EQ(server.count("Ping") - before, c.attempts) << "nothing more is sent";
        EXPECT_EQ(outcome->calls, 1);
        before = server.count("Ping");
    }
}

TEST_F(TransportTest, EndlessRetriesCallBackOnlyOnSuccess) {
    server.Script("Ping", {GameServer::Framed("FAIL"), GameServer::Raw(""), GameServer::Drop(),
                           GameServer::Framed("done")});
    const double start = engine::Time::time();
    auto outcome = SendAndWait(NetRequest("Ping,1", 10.0f, true, true, ES::QES));
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->last.Successful);
    EXPECT_EQ(outcome->last.Body, "done");
    EXPECT_EQ(server.count("Ping"), 4);
    EXPECT_GE(outcome->at - start, 30.0);  // three failures, 10 s after each
    EXPECT_NEAR(outcome->at - start, 30.0, 0.2);
    Settle(12);
    EXPECT_EQ(server.count("Ping"), 4);
}

TEST_F(TransportTest, AFailingSuccessHandlerStillEndsTheRequest) {
    server.Script("Ping", {GameServer::Framed("OK")});
    int calls = 0;
    InternetTaskExecuter::state().requestExecuter(
        NetRequest("Ping,1", 3, 0.1f, true, true, ES::QES), [&](const NetResponse<std::string>&) {
            ++calls;
            throw std::runtime_error("screen gone");
        });
    EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
    Settle(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.count("Ping"), 1);
    EXPECT_TRUE(Logged("screen gone"));
    // The transport goes on serving.
    auto outcome = SendAndWait(NetRequest("Ping,2", 0, 0.1f, true, true, ES::QES));
    EXPECT_TRUE(outcome->last.Successful);
}

TEST_F(TransportTest, RequestsTravelInParallel) {
    server.Script("Slow", {GameServer::Slow(GameServer::Framed("slow"), 150)});
    server.Script("Fast", {GameServer::Framed("fast")});
    std::vector<std::string> order;
    InternetTaskExecuter::state().requestExecuter(
        NetRequest("Slow,1", 0, 0.1f, true, true, ES::QES),
        [&](const NetResponse<std::string>& r) { order.push_back(r.Body); });
    InternetTaskExecuter::state().requestExecuter(
        NetRequest("Fast,1", 0, 0.1f, true, true, ES::QES),
        [&](const NetResponse<std::string>& r) { order.push_back(r.Body); });
    EXPECT_TRUE(RunUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(TransportTest, WithoutAStartedGatewayNothingIsSent) {
    InternetTaskExecuter::state().requestExecuter = nullptr;
    int calls = 0;
    gateway->GetPackInfo([&](const NetResponse<std::string>&) { ++calls; });
    Settle(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.received().size(), 0u);
}

TEST_F(TransportTest, DiagnosticLogOnlyWhenSwitchedOnAndNeverTheKey) {
    server.Script("Ping", {GameServer::Framed("OK")});
    SendAndWait(NetRequest("Ping,1", 0, 0.1f, true, true, ES::QES));
    EXPECT_FALSE(Logged("Request: "));

    gateway->showLog = true;
    SendAndWait(NetRequest("Ping,2", 0, 0.1f, true, true, ES::QES));
    EXPECT_TRUE(Logged("Encription System: Quorvatek Encription System(QES)\nRequest: 17,62,Myket&Ping,2\n"
                       "Response decripted: Begin,OK,End"));
    SendAndWait(NetRequest("Ping,3", 0, 0.1f, true, true, ES::AES));
    EXPECT_TRUE(Logged("American Encription System(AES)\nRequest: Ping,3\n"));
    const std::string key = engine::Settings::Get("security.key");
    ASSERT_FALSE(key.empty());
    for (const auto& line : logs) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

}  // namespace
