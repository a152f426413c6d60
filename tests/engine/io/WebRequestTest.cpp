/*
 * Runs WebRequest against real HTTP and HTTPS servers on the loopback address, each listening on a
 * thread of its own. A test makes a request, calls Send() and then pumps with PumpAll() until it
 * is done, since completion is delivered by the pumping thread. The tests cover the form encoding,
 * binary replies, error statuses, connection failures, the reply size limit, aborting and an
 * untrusted certificate. Values that a server handler writes are read by a test either under the
 * mutex or after the server's thread has been joined.
 */
#include "engine/io/WebRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using engine::WebRequest;

namespace {

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads while the test reads these fields from its own.
            std::lock_guard lock(mutex);
            lastData = req.has_param("data") ? req.get_param_value("data") : "<none>";
            lastExpect = req.has_header("Expect");
            lastChunked = req.has_header("Transfer-Encoding");
            lastLength = req.get_header_value("Content-Length");
            res.set_content("got:" + lastData, "text/plain");
        });
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("a\0b", 3), "application/octet-stream");
        });
        server.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t n = std::stoul(req.get_param_value("n"));
            res.set_content(std::string(n, 'x'), "text/plain");
        });
        // The same without a length given beforehand: sent in chunks.
        server.Get("/stream", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t n = std::stoul(req.get_param_value("n"));
            res.set_chunked_content_provider("text/plain", [n](std::size_t offset, httplib::DataSink& sink) {
                // offset is how much has been sent so far. For 100000 bytes the pieces are 65536
                // and 34464, and the next call arrives with offset equal to n and ends the reply.
                if (offset >= n) {
                    sink.done();
                    return true;
                }
                const std::string piece(std::min<std::size_t>(64 * 1024, n - offset), 'x');
                return sink.write(piece.data(), piece.size());
            });
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 0.1 s timeout used below, and long enough for an abort to come
            // before the reply.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            res.set_content("late", "text/plain");
        });
        // One request per connection, so no idle connection is carried over from one request to
        // the next.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() does nothing before the loop runs, so wait for it.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // Requests in flight are held by the class and not by the test, so one left over would be
        // counted by InFlight() in the next test. They are ended while the server still runs.
        WebRequest::AbortAll();
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Pumps until the request is done or five seconds have passed. A request that never completes
    // thus gives false and a failed test instead of a hang.
    static bool Finish(const std::shared_ptr<WebRequest>& request) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            WebRequest::PumpAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request->isDone();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string lastData, lastLength;
    // Both start as true, so the test that expects false fails if the handler never set them.
    bool lastExpect = true, lastChunked = true;
};

TEST_F(WebRequestTest, FormPostSendsOneEncodedFieldWithFixedLengthAndNoExpect) {
    // Holds the characters that have a meaning in a form body, and two bytes outside ASCII. Sent
    // as it stands, the & would start another field and the + would be read as a space.
    const std::string value = "0,62,Myket&Get Pack+Infos=%\xD8\xB3";
    auto request = WebRequest::Post(Url("/form"), {{"data", value}});
    request->Send();
    // Send() only starts the transfer; it must not complete before a pump.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "got:" + value);
    std::lock_guard lock(mutex);
    EXPECT_EQ(lastData, value);
    EXPECT_FALSE(lastExpect);
    EXPECT_FALSE(lastChunked);
    // The body is exactly "data=" (5 bytes) and the escaped value, with nothing after it.
    EXPECT_EQ(lastLength, std::to_string(std::string("data=").size() + WebRequest::Escape(value).size()));
}

TEST_F(WebRequestTest, GetKeepsBinaryBytes) {
    auto request = WebRequest::Get(Url("/bytes"));
    request->Send();
    ASSERT_TRUE(Finish(request));
    // Built with its length, because a reply treated as a C string would stop at the zero byte and
    // give just "a".
    EXPECT_EQ(request->text(), std::string("a\0b", 3));
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorWithText) {
    auto request = WebRequest::Get(Url("/missing"));
    request->Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_NE(request->error(), "");
}

TEST_F(WebRequestTest, FailuresCompleteWithAnErrorText) {
    // A port that was free a moment ago and where nothing listens.
    int freePort = 0;
    {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is zero, so the system picks a free one. getsockname() then
        // tells which, and closing the socket leaves nobody listening there.
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        freePort = ntohs(address.sin_port);
        close(fd);
    }

    struct Case {
        std::string url;
        double timeout;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(freePort) + "/x", 2},  // refused
        {Url("/slow"), 0.1},                                         // timed out
        {"", 2},                                                     // no host set
        {"file:///etc/hostname", 2},                                 // not http(s)
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->SetTimeout(c.timeout);
        request->Send();
        ASSERT_TRUE(Finish(request)) << c.url;
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError) << c.url;
        EXPECT_NE(request->error(), "") << c.url;
        // No HTTP reply arrived in any of these cases, so there is no status to report, in
        // contrast to the 404 above, which is a ProtocolError with its code.
        EXPECT_EQ(request->responseCode(), 0) << c.url;
    }
}

TEST_F(WebRequestTest, CompletesOnceOnThePumpingThreadAndOutlivesItsCaller) {
    int calls = 0;
    std::thread::id where;
    std::string body;
    {
        auto request = WebRequest::Post(Url("/form"), {{"data", "x"}});
        // The callback writes to locals by reference without a lock. That is sound because it runs
        // inside PumpAll() on this same thread, as checked below.
        request->onComplete = [&](WebRequest& r) {
            ++calls;
            where = std::this_thread::get_id();
            body = r.text();
        };
        request->Send();
    }  // the caller lets go; the transfer goes on
    EXPECT_EQ(WebRequest::InFlight(), 1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        WebRequest::PumpAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Further pumps after completion must not call the callback again.
    for (int i = 0; i < 5; ++i) WebRequest::PumpAll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(body, "got:x");
}

// A reply past the limit fails the request and keeps nothing of it, whether or not its length
// was announced; one at the limit is taken whole.
TEST_F(WebRequestTest, RepliesPastTheSizeLimitAreRefused) {
    const long long limit = 100000;
    struct Case {
        const char* path;
        long long size;
        bool taken;
    };
    // /big announces its length and /stream does not, so the second kind can only be refused by
    // counting what arrives. limit + 1 is the smallest size that must fail.
    const Case cases[] = {{"/big", limit, true},      {"/big", limit + 1, false},
                          {"/stream", limit, true},   {"/stream", 10 * limit, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.size));
        auto r = WebRequest::Get(Url(std::string(c.path) + "?n=" + std::to_string(c.size)));
        r->SetMaxReplySize(limit);
        r->Send();
        ASSERT_TRUE(Finish(r));
        if (c.taken) {
            EXPECT_EQ(r->result(), WebRequest::Result::Success);
            EXPECT_EQ(static_cast<long long>(r->text().size()), c.size);
        } else {
            EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
            EXPECT_EQ(r->error(), "Reply larger than 100000 bytes");
            EXPECT_TRUE(r->text().empty());
        }
    }
}

TEST_F(WebRequestTest, AbortCompletesAtOnce) {
    auto request = WebRequest::Get(Url("/slow"));
    int calls = 0;
    request->onComplete = [&](WebRequest&) { ++calls; };
    request->Send();
    WebRequest::PumpAll();
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::Aborted);
    // The count is taken only after one more pump, so the callback may run in Abort() or in that
    // pump, but exactly once in all.
    WebRequest::PumpAll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(WebRequest::InFlight(), 0);
}

// A server on loopback with a certificate nobody vouches for: the request must refuse it.
TEST(WebRequestTls, UntrustedCertificateIsRefused) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    ASSERT_NE(key, nullptr);
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 stands for version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid from now for an hour, so the refusal cannot be due to the dates.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    // Issuer and subject are the same name and the certificate is signed with its own key: it is
    // self-signed, with no authority behind it.
    X509_set_issuer_name(cert, name);
    ASSERT_GT(X509_sign(cert, key, EVP_sha256()), 0);

    int served = 0;
    {
        httplib::SSLServer server(cert, key);
        ASSERT_TRUE(server.is_valid());
        server.Get("/x", [&](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.set_content("secret", "text/plain");
        });
        int port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        std::thread thread([&] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/x");
        request->SetTimeout(3);
        request->Send();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            WebRequest::PumpAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // These are EXPECTs because the server's thread is running: an ASSERT would return early
        // and destroy a thread not yet joined, which ends the whole process.
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
        EXPECT_EQ(request->text(), "");
        server.stop();
        thread.join();
    }
    // The handler increments this on a server thread; reading it without a lock is fine after the
    // join. Zero shows that the refusal came before the request was sent.
    EXPECT_EQ(served, 0);
    X509_free(cert);
    EVP_PKEY_free(key);
}

}  // namespace
