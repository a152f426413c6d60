/*
 * Runs HTTP requests without blocking, through one libcurl multi handle that the main loop moves
 * on. Get and Post only build a request; Send configures an easy handle, joins it to the multi
 * handle and puts the request in the in-flight list. PumpAll drives the transfers, sorts finished
 * ones into results and ends each through Complete, which frees the handle and calls the handler.
 * While in flight a request owns itself through self_, so the sender may drop its pointer. The
 * list and handles have no lock, so the calls belong on one thread.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"

namespace engine {

// Shared state of the transfers: the multi handle, made on first use, and a strong pointer to each
// request sent but not yet completed.
struct WebRequestPump {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<WebRequest>> inFlight;

    static WebRequestPump& Get() {
        static WebRequestPump pump;
        return pump;
    }

    CURLM* Multi() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        if (!multi) multi = curl_multi_init();
        return multi;
    }

    // Easy handles must leave the multi handle before it is cleaned up. Clearing easy_ keeps the
    // request's own destructor from freeing the handle again, and resetting self_ breaks the
    // request's ownership of itself.
    ~WebRequestPump() {
        for (auto& request : inFlight) {
            if (request->easy_) {
                curl_multi_remove_handle(multi, static_cast<CURL*>(request->easy_));
                curl_easy_cleanup(static_cast<CURL*>(request->easy_));
                request->easy_ = nullptr;
            }
            request->self_.reset();
        }
        inFlight.clear();
        if (multi) curl_multi_cleanup(multi);
    }
};

// Takes the downloaded bytes up to the request's limit; past it the transfer stops.
struct WebRequestBody {
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const size_t n = size * count;
        // With a limit of 1000 and 900 bytes held, a piece of 200 is refused whole, while one of
        // 100 still fits. The flag lets PumpAll tell this case from other write errors.
        if (static_cast<long long>(request->body_.size() + n) > request->maxReplyBytes_) {
            request->replyTooLarge_ = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        request->body_.append(data, n);
        return n;
    }
};

namespace {

long ToMilliseconds(double seconds) {
    // Written as a negation so that a NaN also ends here.
    if (!(seconds > 0)) return 0;
    // No time-out runs longer than a day; beyond a long's range (or infinite) the cast is not
    // defined.
    constexpr double kLongest = 24 * 3600;
    // Rounded up so that a tiny positive time, such as 0.0004 seconds, becomes 1 and not 0, which
    // libcurl does not treat as a short limit.
    return static_cast<long>(std::ceil(std::min(seconds, kLongest) * 1000.0));
}

}  // namespace

std::string WebRequest::Escape(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // Unsigned, so that bytes from 0x80 up give valid indexes into `hex`. A space becomes "%20",
    // and the UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const Form& form) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    // Send turns this into the owning self_. A new shared_ptr made from a raw `this` would keep a
    // count of its own and delete the request twice.
    request->weakSelf_ = request;
    request->url_ = url;
    request->method_ = "POST";
    // The pairs a = "1" and b = "x y" give "a=1&b=x%20y"; an empty form gives an empty body.
    for (size_t i = 0; i < form.size(); ++i) {
        if (i) request->postBody_ += '&';
        request->postBody_ += Escape(form[i].first) + "=" + Escape(form[i].second);
    }
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->weakSelf_ = request;
    request->url_ = url;
    request->method_ = "GET";
    return request;
}

WebRequest::~WebRequest() {
    if (easy_) {
        curl_multi_remove_handle(WebRequestPump::Get().multi, static_cast<CURL*>(easy_));
        curl_easy_cleanup(static_cast<CURL*>(easy_));
    }
    // Freed after the easy handle, which refers to this list and does not own it.
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

void WebRequest::Send() {
    // A request goes out once; later calls do nothing, even after it has completed.
    if (sent_) return;
    sent_ = true;
    static bool pumped = false;  // the main loop moves every transfer on once a frame
    if (!pumped) {
        pumped = true;
        Engine::AddPump([] { PumpAll(); });
    }
    // Zero stands for "not set on this request", so the setting applies.
    if (timeout_ == 0) timeout_ = Settings::GetDouble("web.timeout", 30.0);
    if (connectTimeout_ == 0) connectTimeout_ = Settings::GetDouble("web.connectTimeout", 15.0);
    // A time-out of nothing (or less, or not a number) would let a silent server hold the
    // request for ever.
    if (!(timeout_ > 0)) timeout_ = 30.0;
    if (!(connectTimeout_ > 0)) connectTimeout_ = 15.0;
    if (maxReplyBytes_ <= 0) {
        const double setting = Settings::GetDouble("web.maxReplyBytes",
                                                   static_cast<double>(kDefaultMaxReplyBytes));
        // The range is checked before the cast, which is undefined for a double that does not fit;
        // a NaN fails the comparison and gets the default.
        maxReplyBytes_ = setting >= 1 && setting < 9.0e15 ? static_cast<long long>(setting)
                                                           : kDefaultMaxReplyBytes;
    }

    auto& pump = WebRequestPump::Get();
    CURLM* multi = pump.Multi();
    CURL* easy = curl_easy_init();
    if (!multi || !easy) {
        if (easy) curl_easy_cleanup(easy);
        // Listed without an easy handle, which is how PumpAll recognises a request that never
        // started.
        self_ = weakSelf_.lock();
        pump.inFlight.push_back(self_);
        error_ = "Cannot start the transfer";
        result_ = Result::ConnectionError;
        return;  // completed by the next pump, like any other failure
    }
    easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // PumpAll gets from a finished handle back to its request through this pointer; self_ keeps it
    // valid during the transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestBody::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A reply that announces its length is refused before any of it is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes_));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ToMilliseconds(timeout_));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(connectTimeout_));
    if (method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy this data, so postBody_ must stay unchanged until the transfer
        // ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody_.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
        curl_slist* headers = nullptr;
        // A header name with nothing after the colon tells libcurl to leave out the header it
        // would add itself. Without "Expect" the body does not wait for a go-ahead from the
        // server.
        headers = curl_slist_append(headers, "Expect:");
        headers = curl_slist_append(headers, "Transfer-Encoding:");
        headers_ = headers;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    self_ = weakSelf_.lock();
    pump.inFlight.push_back(self_);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        // Leaves the request in the same state as a failed start above, so the next PumpAll
        // completes it.
        easy_ = nullptr;
        error_ = "Cannot start the transfer";
        result_ = Result::ConnectionError;
    }
}

// Single exit for a sent request, with the order mattering throughout. The response code is read
// before the handle is freed, and done_ is set and the list updated before the handler runs, so a
// handler that calls Abort on this request changes nothing.
void WebRequest::Complete(Result result, const std::string& error) {
    if (done_) return;
    if (easy_) {
        CURL* easy = static_cast<CURL*>(easy_);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
        curl_multi_remove_handle(WebRequestPump::Get().multi, easy);
        curl_easy_cleanup(easy);
        easy_ = nullptr;
    }
    result_ = result;
    error_ = error;
    done_ = true;
    auto keep = std::move(self_);  // may be the last owner: keep alive through the callback
    auto& list = WebRequestPump::Get().inFlight;
    // Compared with `keep`, since self_ is empty after the move.
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    if (onComplete) {
        // Moved out so that whatever the handler captured is released after the call, even a
        // pointer to this very request.
        auto callback = std::move(onComplete);
        // An exception stops here, so the other requests finished in the same pump are still
        // completed.
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("WebRequest: completion handler failed: ") + e.what());
        } catch (...) {
            Debug::LogError("WebRequest: completion handler failed");
        }
    }
}

void WebRequest::Abort() {
    // Nothing happens before Send or after completion; otherwise the handler runs inside this call
    // and not on a later frame.
    if (!sent_ || done_) return;
    Complete(Result::Aborted, "Request aborted");
}

void WebRequest::PumpAll() {
    auto& pump = WebRequestPump::Get();
    if (pump.inFlight.empty()) return;
    // Requests that could not be started complete here, on the frame after Send.
    std::vector<std::shared_ptr<WebRequest>> failed;
    // Gathered in a list of their own because Complete erases from inFlight, which would upset
    // this loop.
    for (auto& request : pump.inFlight)
        if (!request->easy_ && !request->done_) failed.push_back(request);
    for (auto& request : failed) request->Complete(Result::ConnectionError, request->error_);

    if (!pump.multi) return;
    int running = 0;
    // Does what can be done now and returns without waiting for the network.
    curl_multi_perform(pump.multi, &running);
    std::vector<std::pair<std::shared_ptr<WebRequest>, CURLcode>> finished;
    int left = 0;
    // The messages are drained before any Complete call, because removing a handle makes its
    // message invalid. Result codes are copied and the requests held by strong pointers.
    while (CURLMsg* message = curl_multi_info_read(pump.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        if (!raw || !raw->self_) continue;
        finished.emplace_back(raw->self_, message->data.result);
    }
    for (auto& [request, code] : finished) {
        // Tested before the general error, because a reply stopped by Write also arrives as a
        // failed transfer. The partial body is dropped and its memory given back.
        if (request->replyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            request->body_.clear();
            request->body_.shrink_to_fit();
            request->Complete(Result::ConnectionError, "Reply larger than " +
                                                           std::to_string(request->maxReplyBytes_) +
                                                           " bytes");
            continue;
        }
        if (code != CURLE_OK) {
            // The buffer has the more detailed text, but libcurl does not fill it for every error.
            std::string text = request->errorBuffer_[0] ? request->errorBuffer_ : curl_easy_strerror(code);
            request->Complete(Result::ConnectionError, text);
            continue;
        }
        long status = 0;
        curl_easy_getinfo(static_cast<CURL*>(request->easy_), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error still counts as a completed transfer for libcurl, so it is sorted out
        // here: 404 gives ProtocolError with "HTTP/1.1 404", and the body is kept.
        if (status >= 400)
            request->Complete(Result::ProtocolError, "HTTP/1.1 " + std::to_string(status));
        else
            request->Complete(Result::Success, "");
    }
}

// Includes requests that failed to start, until the next pump completes them.
int WebRequest::InFlight() { return static_cast<int>(WebRequestPump::Get().inFlight.size()); }

void WebRequest::AbortAll() {
    // Works on a copy because Complete edits the list. A request that a handler sends meanwhile is
    // not in the copy and carries on.
    auto list = WebRequestPump::Get().inFlight;
    for (auto& request : list) request->Complete(Result::Aborted, "Request aborted");
}

}  // namespace engine
