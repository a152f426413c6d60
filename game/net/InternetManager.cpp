#include "game/net/InternetManager.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/io/WebRequest.h"
#include "game/data/AES.h"
#include "game/data/Security.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/net/URLManager.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Runs a reply callback; whatever it raises is logged and dropped, so the transport always
// finishes its request.
void RunCallback(const NetCallback& callback, const NetResponse<std::string>& response) {
    if (!callback) return;
    try {
        callback(response);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Server reply handler failed: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("Server reply handler failed");
    }
}

}  // namespace

std::string InternetManager::Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

void InternetManager::InitDelegate() {
    InternetTaskExecuter::state().requestExecuter = [](NetRequest request, NetCallback callback) {
        ExecuteRequestAsync(std::move(request), std::move(callback));
    };
}

void InternetManager::ExecuteRequestAsync(NetRequest request, NetCallback callback) {
    InternetTaskExecuter* gateway = InternetTaskExecuter::instance().get();
    if (!gateway) {
        engine::Debug::LogWarning("Server request dropped: the gateway is not running");
        return;
    }
    gateway->StartCoroutine(RetryRoutine(std::move(request), std::move(callback)));
}

void InternetManager::SendRequest(const std::string& request, bool encriptRequest,
                                  NetRequest::EncriptionSystem encriptionSystem,
                                  std::function<void(std::shared_ptr<engine::WebRequest>)> callback) {
    InternetTaskExecuter* gateway = InternetTaskExecuter::instance().get();
    if (!gateway) return;
    gateway->StartCoroutine(SendRoutine(request, encriptRequest, encriptionSystem, std::move(callback)));
}

engine::Routine InternetManager::SendRoutine(std::string request, bool encriptRequest,
                                             NetRequest::EncriptionSystem encriptionSystem,
                                             std::function<void(std::shared_ptr<engine::WebRequest>)> callback) {
    const bool aes = encriptionSystem == NetRequest::EncriptionSystem::AES;
    std::string text = request;
    std::string url = aes ? URLManager::clubUrl() : URLManager::baseUrl();
    if (encriptRequest) {
        try {
            text = aes ? AES::Encrypt(request) : Security::Encrypt(request);
        } catch (const std::exception& e) {
            // Never send a command in the clear: the attempt fails as an unreachable server.
            engine::Debug::LogError(std::string("Server request not enciphered: ") + e.what());
            url.clear();
        }
    }
    auto www = engine::WebRequest::Post(url, {{"data", text}});
    www->Send();
    co_await www;
    if (callback) callback(www);
}

std::string InternetManager::Decipher(const std::string& text, NetRequest::EncriptionSystem encriptionSystem) {
    return encriptionSystem == NetRequest::EncriptionSystem::AES ? AES::Decrypt(text) : Security::Decrypt(text);
}

NetResponse<std::string> InternetManager::RawResponseToNetResponse(const engine::WebRequest& www,
                                                                   bool decriptResponse,
                                                                   NetRequest::EncriptionSystem encriptionSystem) {
    return RawResponseToNetResponse(www.error(), www.text(), decriptResponse, encriptionSystem);
}

NetResponse<std::string> InternetManager::RawResponseToNetResponse(const std::string& error,
                                                                   const std::string& body,
                                                                   bool decriptResponse,
                                                                   NetRequest::EncriptionSystem encriptionSystem) {
    using Response = NetResponse<std::string>;
    if (!error.empty()) return Response::Error(error);

    std::string working;
    const std::string trimmed = Trim(body);
    if (trimmed.empty())
        working = "";
    else if (decriptResponse)
        working = Decipher(trimmed, encriptionSystem);
    else
        working = body;

    const std::string begin = "Begin,", end = ",End";
    if (working.size() < begin.size() || working.compare(0, begin.size(), begin) != 0 ||
        working.size() < end.size() || working.compare(working.size() - end.size(), end.size(), end) != 0)
        return Response::Error("Invalid Response");
    // "Begin,End" has frames that share their comma and no payload at all.
    if (working.size() < begin.size() + end.size()) return Response::Error("Response is Empty");

    const std::string payload = working.substr(begin.size(), working.size() - begin.size() - end.size());
    if (EqualsIgnoreCase(payload, "FAIL") || EqualsIgnoreCase(payload, "NOMATCHFOUND"))
        return Response::Error(payload);
    if (Trim(payload).empty()) return Response::Error("Response is Empty");
    return Response::Success(payload);
}

void InternetManager::ShowLog(const NetRequest& request, const engine::WebRequest& www, bool decriptResponse) {
    const bool aes = request.encriptionSystem == NetRequest::EncriptionSystem::AES;
    std::string line = "Encription System: ";
    line += aes ? "American Encription System(AES)" : "Quorvatek Encription System(QES)";
    line += "\nRequest: " + request.request + "\n";
    if (!www.error().empty()) {
        line += "Response error: " + www.error() + " ";
    } else if (!decriptResponse) {
        line += "Response encripted: " + www.text();
    } else {
        const std::string trimmed = Trim(www.text());
        line += "Response decripted: " +
                (trimmed.empty() ? std::string() : Decipher(trimmed, request.encriptionSystem));
    }
    engine::Debug::Log(line);
}

engine::Routine InternetManager::RetryRoutine(NetRequest request, NetCallback callback) {
    struct Attempt {
        bool isWorking = false;
        std::shared_ptr<engine::WebRequest> www;
    };
    long long attempts = 0;
    NetResponse<std::string> last = NetResponse<std::string>::Error("No Response");
    do {
        ++attempts;
        auto attempt = std::make_shared<Attempt>();
        attempt->isWorking = true;
        SendRequest(request.request, request.encriptRequest, request.encriptionSystem,
                    [attempt](std::shared_ptr<engine::WebRequest> www) { attempt->www = std::move(www); });
        while (attempt->isWorking) {
            if (attempt->www) {
                InternetTaskExecuter* gateway = InternetTaskExecuter::instance().get();
                if (gateway && gateway->showLog) ShowLog(request, *attempt->www, request.decriptResponse);
                last = RawResponseToNetResponse(*attempt->www, request.decriptResponse, request.encriptionSystem);
                attempt->www.reset();
                // A failing success handler still ends the request: it is not retried or
                // called again.
                if (last.Successful) RunCallback(callback, last);
                attempt->isWorking = false;
                break;
            }
            co_await engine::NextFrame{};
        }
        if (!last.Successful) co_await engine::WaitForSeconds{request.delayBeforeNextTry};
    } while (attempts <= request.tryToSendNumber && !last.Successful);
    if (!last.Successful) RunCallback(callback, last);
}
