#pragma once
#include <climits>
#include <string>

// One command for the game server with its retry policy and its channel. The text sent
// (`request`) is fixed when the record is made, so every retry carries the user id that held
// when the command was issued.
class NetRequest {
public:
    // The channel and its cipher: the main endpoint with the text scrambler and the user prefix,
    // or the clubs endpoint with AES and no prefix.
    enum class EncriptionSystem { QES = 0, AES = 1 };

    static constexpr int endless = INT_MAX;

    // Retried without end.
    NetRequest(const std::string& request, float delayBeforeNextTry, bool encriptRequest,
               bool decriptResponse, EncriptionSystem encriptionSystem);
    NetRequest(const std::string& request, int tryToSendNumber, float delayBeforeNextTry,
               bool encriptRequest, bool decriptResponse, EncriptionSystem encriptionSystem);

    // The prefix of the main channel: user id ("0" while unregistered), build number and store
    // name, joined by "," and closed by "&".
    static std::string UserPrefix();

    std::string request;
    int tryToSendNumber = endless;  // further attempts after the first
    float delayBeforeNextTry = 0;  // seconds of scaled game time after each failed attempt
    EncriptionSystem encriptionSystem = EncriptionSystem::QES;
    bool encriptRequest = true;
    bool decriptResponse = true;
};
