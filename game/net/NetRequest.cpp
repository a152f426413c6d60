/*
 * Fixes a command's final text at construction: one constructor fills in the endless try count and
 * delegates to the other, which adds the prefix for QES.
 */
#include "game/net/NetRequest.h"

#include "game/core/StaticValues.h"

std::string NetRequest::UserPrefix() {
    // An unregistered user "none" with build 12 on store "Myket" gives "0,12,Myket&".
    const std::string user = StaticValues::userId == "none" ? "0" : StaticValues::userId;
    return user + "," + std::to_string(StaticValues::buildNumber) + "," + StaticValues::storeName + "&";
}

NetRequest::NetRequest(const std::string& request, float delayBeforeNextTry, bool encriptRequest,
                       bool decriptResponse, EncriptionSystem encriptionSystem)
    : NetRequest(request, endless, delayBeforeNextTry, encriptRequest, decriptResponse,
                 encriptionSystem) {}

// In the initializer `request` means the parameter, so the prefix goes before the caller's text;
// an AES command is stored as given.
NetRequest::NetRequest(const std::string& request, int tryToSendNumber, float delayBeforeNextTry,
                       bool encriptRequest, bool decriptResponse, EncriptionSystem encriptionSystem)
    : request(encriptionSystem == EncriptionSystem::QES ? UserPrefix() + request : request),
      tryToSendNumber(tryToSendNumber),
      delayBeforeNextTry(delayBeforeNextTry),
      encriptionSystem(encriptionSystem),
      encriptRequest(encriptRequest),
      decriptResponse(decriptResponse) {}
