/*
 * Runs an HTTP server on the local machine, on its own thread, and plays the game's backend for
 * tests. A POST is decrypted for its channel, split into command and fields, matched to a reply
 * and recorded by Handle; a GET is answered from the files given to ServeFile. mutex_ guards
 * replies, files and records, which tests and server threads share. changed_ is signalled on each
 * recorded POST and on Stop, which wakes WaitForRequests and delayed replies.
 */
#include "tests/support/GameServer.h"

#include <httplib.h>

#include "engine/core/TextSplit.h"
#include "game/data/AES.h"
#include "game/data/Security.h"

namespace {

using engine::SplitText;

std::string ClubDecrypt(const std::string& text) { return AES::Decrypt(text); }
std::string ClubEncrypt(const std::string& text) { return AES::Encrypt(text); }

}  // namespace

// Handle adds the frame and encrypts it for the channel, so Framed("OK") is sent as the encrypted
// form of "Begin,OK,End". PlainFramed skips the encryption and Raw skips the frame too.
GameServer::Reply GameServer::Framed(const std::string& payload) {
    return Reply{Reply::Kind::Framed, payload, 0, 200};
}
GameServer::Reply GameServer::PlainFramed(const std::string& payload) {
    return Reply{Reply::Kind::PlainFramed, payload, 0, 200};
}
GameServer::Reply GameServer::Raw(const std::string& body) { return Reply{Reply::Kind::Raw, body, 0, 200}; }
GameServer::Reply GameServer::Drop() { return Reply{Reply::Kind::Drop, "", 0, 200}; }
GameServer::Reply GameServer::Slow(Reply reply, int delayMs) {
    reply.delayMs = delayMs;
    return reply;
}

GameServer::GameServer() : default_(Framed("FAIL")) {}

// The thread must be joined before its member is destroyed, or std::thread ends the process.
GameServer::~GameServer() { Stop(); }

// Calling it again while running changes nothing. When no port can be bound it clears server_ and
// returns false, so a later call can try again.
bool GameServer::Start() {
    if (server_) return true;
    server_ = std::make_unique<httplib::Server>();
    auto route = [this](const std::string& channel, const char* path) {
        server_->Post(path, [this, channel, path](const httplib::Request& req, httplib::Response& res) {
            std::string body;
            int status = 200;
            bool drop = false;
            int delayMs = 0;
            Handle(channel, path, req.has_param("data") ? req.get_param_value("data") : std::string(),
                   req.has_header("Expect"), req.has_header("Transfer-Encoding"), body, status, drop,
                   delayMs);
            // Handle has already recorded the request and released the lock, and wait_for releases
            // it again while waiting, so other requests go on. Each new request also signals
            // changed_; the predicate keeps that from cutting the delay short.
            if (delayMs > 0) {
                std::unique_lock lock(mutex_);
                changed_.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return stopping_; });
            }
            res.status = status;
            if (drop) {
                // Promise a body and write none: the connection closes mid-answer.
                res.set_content_provider(
                    64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
            }
            res.set_content(body, "text/html");
        });
    };
    route("QES", kMainPath);
    route("AES", kClubPath);
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        // Counted before the lookup, so requests answered with 404 are included in gets().
        ++gets_[req.path];
        auto it = files_.find(req.path);
        if (it == files_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "application/octet-stream");
    });
    server_->set_keep_alive_max_count(1);
    // Binding happens here and not on the thread, so port_ and host() are right once Start
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        server_.reset();
        return false;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so wait for it.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void GameServer::ServeFile(const std::string& path, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(bytes);
}

int GameServer::gets(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = gets_.find(path);
    return it == gets_.end() ? 0 : it->second;
}

void GameServer::Stop() {
    if (!server_) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a delayed reply cannot miss it between its check and its
        // wait. Without this wake-up the join below would last as long as the longest delay.
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
    // Released after the join because the thread is still inside listen_after_bind until then.
    server_.reset();
}

std::string GameServer::host() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Replaces the earlier list for this command. An empty list counts as no script, so the handler
// and responders get their turn again.
void GameServer::Script(const std::string& command, std::vector<Reply> replies) {
    std::lock_guard lock(mutex_);
    scripts_[command] = std::move(replies);
}

void GameServer::SetDefault(Reply reply) {
    std::lock_guard lock(mutex_);
    default_ = std::move(reply);
}

void GameServer::Respond(const std::string& command, Responder responder) {
    std::lock_guard lock(mutex_);
    responders_[command] = std::move(responder);
}

void GameServer::SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

// The order is script, handler, responder, default; a handler that returns nothing passes the
// request on. Handle calls this with mutex_ held, so handlers and responders must not call methods
// that lock it, such as received() or Script().
GameServer::Reply GameServer::NextReply(const Received& record) {
    auto it = scripts_.find(record.command);
    const bool scripted = it != scripts_.end() && !it->second.empty();
    if (!scripted && handler_)
        if (auto reply = handler_(record)) return *reply;
    if (!scripted) {
        auto responder = responders_.find(record.command);
        if (responder != responders_.end()) return responder->second(record);
    }
    return NextReply(record.command);
}

GameServer::Reply GameServer::NextReply(const std::string& command) {
    auto it = scripts_.find(command);
    if (it == scripts_.end() || it->second.empty()) return default_;
    Reply reply = it->second.front();
    // The last reply is kept and repeats: a script of A and B answers A, B, B and so on.
    if (it->second.size() > 1) it->second.erase(it->second.begin());
    return reply;
}

// Several requests can be in here at once on different server threads. The parsing works on a
// local record, so the lock is taken after it.
void GameServer::Handle(const std::string& channel, const std::string& path, const std::string& data,
                        bool hadExpect, bool chunked, std::string& body, int& status, bool& drop,
                        int& delayMs) {
    Received record;
    record.path = path;
    record.channel = channel;
    record.data = data;
    record.hadExpect = hadExpect;
    record.chunked = chunked;
    record.text = channel == "QES" ? Security::Decrypt(data) : ClubDecrypt(data);
    record.commandText = record.text;
    if (channel == "QES") {
        // The QES text may carry a prefix: "u1,5,s&Cmd,a,b" gives user "u1", build "5", store "s",
        // command "Cmd" and fields "a" and "b". Without "&" the whole text is the command.
        size_t amp = record.text.find('&');
        if (amp != std::string::npos) {
            auto prefix = SplitText(record.text.substr(0, amp), ',');
            if (prefix.size() > 0) record.user = prefix[0];
            if (prefix.size() > 1) record.build = prefix[1];
            if (prefix.size() > 2) record.store = prefix[2];
            record.commandText = record.text.substr(amp + 1);
        }
    }
    auto parts = SplitText(record.commandText, ',');
    record.command = parts.front();
    record.fields.assign(parts.begin() + 1, parts.end());

    std::lock_guard lock(mutex_);
    // The reply is chosen first because the record is moved away next. One lock covers both steps,
    // so the records stand in the order the replies were handed out.
    Reply reply = NextReply(record);
    received_.push_back(std::move(record));
    changed_.notify_all();

    status = reply.status;
    delayMs = reply.delayMs;
    switch (reply.kind) {
        case Reply::Kind::Framed: {
            std::string framed = "Begin," + reply.text + ",End";
            body = channel == "QES" ? Security::Encrypt(framed) : ClubEncrypt(framed);
            break;
        }
        case Reply::Kind::PlainFramed: body = "Begin," + reply.text + ",End"; break;
        case Reply::Kind::Raw: body = reply.text; break;
        case Reply::Kind::Drop: drop = true; break;
    }
}

std::vector<GameServer::Received> GameServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<GameServer::Received> GameServer::received(const std::string& command) const {
    std::lock_guard lock(mutex_);
    std::vector<Received> out;
    for (const auto& r : received_)
        if (r.command == command) out.push_back(r);
    return out;
}

// received() takes the lock itself; locking here as well would deadlock.
int GameServer::count(const std::string& command) const { return static_cast<int>(received(command).size()); }

// total counts all POSTs recorded so far, not new ones, so it returns true at once when enough
// have arrived. It returns false when the timeout passes first.
bool GameServer::WaitForRequests(size_t total, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return received_.size() >= total; });
}
