#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One HTTP(S) exchange driven by the main loop: a form post or a get over libcurl's multi
// interface. No thread is started; PumpAll() runs once a frame (a per-frame service of the
// engine, registered by the first Send), which moves every
// transfer on and completes the finished ones on the main thread. A routine can co_await the
// shared pointer (isDone()).
//
// Certificates are verified (peer and host). Only http and https are allowed, also for
// redirects. The time-outs come from the settings "web.timeout" and "web.connectTimeout"
// (seconds) unless set on the request. A reply longer than the setting "web.maxReplyBytes"
// (1 MB by default) is cut off as soon as it passes the limit, and the request fails.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, Aborted };
    using Form = std::vector<std::pair<std::string, std::string>>;

    // A url-encoded form post ("application/x-www-form-urlencoded"), sent with a fixed length
    // (no chunked transfer) and without the expect-continue handshake.
    static std::shared_ptr<WebRequest> Post(const std::string& url, const Form& form);
    static std::shared_ptr<WebRequest> Get(const std::string& url);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Time-outs in seconds; 0 means none. Must be set before Send.
    void SetTimeout(double seconds) { timeout_ = seconds; }
    void SetConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    // The largest reply taken, in bytes; 0 means the setting. Must be set before Send.
    void SetMaxReplySize(long long bytes) { maxReplyBytes_ = bytes; }
    static constexpr long long kDefaultMaxReplyBytes = 1024 * 1024;
    // Starts the transfer. The request stays alive until it completes, even when the caller
    // drops its pointer. Sending twice does nothing.
    void Send();
    // Stops a transfer in flight; it completes at once as Aborted.
    void Abort();

    bool isDone() const { return done_; }
    Result result() const { return result_; }
    // The HTTP status (0 when no response arrived).
    long responseCode() const { return responseCode_; }
    // The failure text: the transfer's error, or "HTTP/1.1 <code>" for a status of 400 and up.
    // Empty on success.
    const std::string& error() const { return error_; }
    // The downloaded bytes.
    const std::string& text() const { return body_; }
    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    // Runs on the main thread when the request completes (from PumpAll or Abort).
    std::function<void(WebRequest&)> onComplete;

    // Moves every transfer in flight on and completes the finished ones. Call once a frame.
    static void PumpAll();
    // Transfers started and not yet completed.
    static int InFlight();
    // Aborts every transfer in flight (shutdown, tests).
    static void AbortAll();

    // Url-encodes one form value (RFC 3986 unreserved characters kept).
    static std::string Escape(const std::string& value);

private:
    WebRequest() = default;
    void Complete(Result result, const std::string& error);

    std::string url_;
    std::string method_;
    std::string postBody_;
    std::string body_;
    std::string error_;
    char errorBuffer_[256] = {};
    long responseCode_ = 0;
    double timeout_ = 0;
    double connectTimeout_ = 0;
    long long maxReplyBytes_ = 0;
    bool replyTooLarge_ = false;
    bool sent_ = false;
    bool done_ = false;
    Result result_ = Result::InProgress;
    void* easy_ = nullptr;
    void* headers_ = nullptr;
    std::shared_ptr<WebRequest> self_;  // keeps an in-flight request alive
    std::weak_ptr<WebRequest> weakSelf_;

    friend struct WebRequestPump;
    friend struct WebRequestBody;
};

}  // namespace engine
