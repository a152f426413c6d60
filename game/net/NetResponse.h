#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

// The outcome of one exchange with the game server. `NetResponse<>` is the untyped record;
// `NetResponse<T>` adds the reply body. Callers test `Successful` before reading `Body`.
template <class T = void>
class NetResponse;

template <>
class NetResponse<void> {
public:
    NetResponse() = default;
    NetResponse(std::string message, bool successful)
        : _message(std::move(message)), Successful(successful) {}
    explicit NetResponse(bool successful) : Successful(successful) {}

    // The failure text; empty (null) on success.
    std::string Message() const { return _message.value_or(std::string()); }
    bool hasMessage() const { return _message.has_value(); }
    void SetMessage(std::optional<std::string> message) { _message = std::move(message); }

    std::optional<std::string> _message;
    bool Successful = false;
};

template <class T>
class NetResponse : public NetResponse<void> {
public:
    NetResponse() = default;
    NetResponse(std::string message, T body, bool successful)
        : NetResponse<void>(std::move(message), successful), Body(std::move(body)) {}
    NetResponse(T body, bool successful) : NetResponse<void>(successful), Body(std::move(body)) {}

    static NetResponse Error(const std::string& message) {
        NetResponse r;
        r._message = message;
        r.Successful = false;
        return r;
    }
    static NetResponse Success(T body) { return NetResponse(std::move(body), true); }

    // The reply payload; the default of T (the empty text) on a failed reply.
    T Body{};
};

// What every command hands its reply to.
using NetCallback = std::function<void(const NetResponse<std::string>&)>;
