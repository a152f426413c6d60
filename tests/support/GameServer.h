#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A game server on loopback for tests. It speaks the game's protocol from the server's side:
// a form post with one field "data" to the main endpoint (scrambled, with the user prefix) or to
// the clubs endpoint (AES), answered from a per-test script of replies keyed by command name.
// Every command received is recorded so tests can check its fields.
//
// Binds 127.0.0.1 on a free port and runs on its own thread; Stop() (or the destructor) ends it.
class GameServer {
public:
    static constexpr const char* kMainPath = "/traffic/trafficmainnew.php";
    static constexpr const char* kClubPath = "/traffic/v7/clubs.php";

    struct Reply {
        enum class Kind { Framed, PlainFramed, Raw, Drop };
        Kind kind = Kind::Framed;
        std::string text;     // the payload (framed kinds) or the exact body (Raw)
        int delayMs = 0;      // wait before answering
        int status = 200;
    };
    // "Begin," + payload + ",End", enciphered for the channel it answers.
    static Reply Framed(const std::string& payload);
    // The same frame, sent in the clear (replies the game does not decipher).
    static Reply PlainFramed(const std::string& payload);
    // The body exactly as given (broken replies: no frame, blank, undecipherable).
    static Reply Raw(const std::string& body);
    // Closes the connection in the middle of the answer.
    static Reply Drop();
    // The reply, sent after a wait.
    static Reply Slow(Reply reply, int delayMs);

    struct Received {
        std::string path;
        std::string channel;  // "QES" or "AES"
        std::string data;     // the form field as posted
        std::string text;     // deciphered: the full request text, prefix included
        std::string user, build, store;  // the prefix fields (main channel only)
        std::string command;             // the command name
        std::vector<std::string> fields;  // the fields after the command name
        std::string commandText;          // the command text, without the prefix
        bool hadExpect = false;
        bool chunked = false;
    };

    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds a free loopback port and starts serving. Returns false when it cannot bind.
    bool Start();
    void Stop();

    int port() const { return port_; }
    // The host setting for the game: "http://127.0.0.1:PORT".
    std::string host() const;

    // Replies to a command in order; once a script runs out its last reply repeats.
    void Script(const std::string& command, std::vector<Reply> replies);
    // The reply for commands without a script (initially Framed("FAIL")).
    void SetDefault(Reply reply);
    // Answers a command from state the test keeps: the responder is called (on the server's
    // thread, one request at a time) with the request and returns the reply. A script set for
    // the same command takes its place.
    using Responder = std::function<Reply(const Received&)>;
    void Respond(const std::string& command, Responder responder);
    // Answers commands without a script before the default does: a stand-in that keeps state
    // (the club server). Nothing from it leaves the command to the default. Runs on the
    // server's thread.
    using Handler = std::function<std::optional<Reply>(const Received&)>;
    void SetHandler(Handler handler);

    // Answers GET requests for `path` with these bytes (asset bundles, for example).
    void ServeFile(const std::string& path, std::string bytes);
    // GET requests received for a path.
    int gets(const std::string& path) const;

    std::vector<Received> received() const;
    std::vector<Received> received(const std::string& command) const;
    int count(const std::string& command) const;
    // Waits (real time) until a number of commands has arrived in all; false on time-out.
    bool WaitForRequests(size_t total, std::chrono::milliseconds timeout) const;

private:
    Reply NextReply(const std::string& command);
    Reply NextReply(const Received& record);
    void Handle(const std::string& channel, const std::string& path, const std::string& data,
                bool hadExpect, bool chunked, std::string& body, int& status, bool& drop,
                int& delayMs);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, std::vector<Reply>> scripts_;
    std::map<std::string, Responder> responders_;
    Reply default_;
    Handler handler_;
    std::vector<Received> received_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> gets_;
    bool stopping_ = false;
};
