#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/net/NetRequest.h"
#include "game/net/NetResponse.h"

namespace engine {
class WebRequest;
}

// Moves one request record to the game server and back: enciphers the text for its channel,
// posts it as the one form field "data", deciphers and unframes the reply ("Begin," payload
// ",End") and repeats failed attempts by the request's policy, waiting in scaled game time.
// Its routines run on the gateway (InternetTaskExecuter::instance), so every callback runs on
// the main thread, exactly once: with the first successful reply or the last failed one.
class InternetManager {
public:
    // Binds InternetTaskExecuter::requestExecuter to ExecuteRequestAsync.
    static void InitDelegate();

    // Starts the retry routine on the gateway and returns at once. Without a gateway the
    // request is dropped and the callback never runs.
    static void ExecuteRequestAsync(NetRequest request, NetCallback callback);

    // One attempt: the callback gets the finished web request.
    static void SendRequest(const std::string& request, bool encriptRequest,
                            NetRequest::EncriptionSystem encriptionSystem,
                            std::function<void(std::shared_ptr<engine::WebRequest>)> callback);

    static NetResponse<std::string> RawResponseToNetResponse(const engine::WebRequest& www,
                                                             bool decriptResponse,
                                                             NetRequest::EncriptionSystem encriptionSystem);
    // The same from the web request's error text and body.
    static NetResponse<std::string> RawResponseToNetResponse(const std::string& error,
                                                             const std::string& body,
                                                             bool decriptResponse,
                                                             NetRequest::EncriptionSystem encriptionSystem);

    // The diagnostic lines of one attempt (only while the gateway's showLog is set).
    static void ShowLog(const NetRequest& request, const engine::WebRequest& www, bool decriptResponse);

    static std::string Trim(const std::string& text);

private:
    static engine::Routine RetryRoutine(NetRequest request, NetCallback callback);
    static engine::Routine SendRoutine(std::string request, bool encriptRequest,
                                       NetRequest::EncriptionSystem encriptionSystem,
                                       std::function<void(std::shared_ptr<engine::WebRequest>)> callback);
    static std::string Decipher(const std::string& text, NetRequest::EncriptionSystem encriptionSystem);
};
