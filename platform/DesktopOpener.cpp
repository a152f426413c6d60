/*
 * Starts an external opener program for a link and keeps track of the child processes it leaves
 * behind. OpenMail builds a mailto link and goes through OpenURL, which checks the link, splits
 * the configured command into words and spawns it without waiting. Each started pid goes into a
 * shared list, which a per-frame pump and WaitForOpeners both empty.
 */
#include "platform/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"

extern char** environ;

namespace platform {

namespace {

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// Collects ended children so that they do not stay behind as zombies. A result of 0 means still
// running and keeps the entry; a pid or an error drops it, and the index then stays put because
// the next entry has moved into its place.
void Reap(bool block) {
    auto& kids = Children();
    for (std::size_t i = 0; i < kids.size();) {
        int status = 0;
        pid_t r = ::waitpid(kids[i], &status, block ? 0 : WNOHANG);
        if (r == 0) {
            ++i;
            continue;
        }
        kids.erase(kids.begin() + static_cast<long>(i));
    }
}

void EnsurePump() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddPump([] { Reap(false); });
}

bool Acceptable(const std::string& url) {
    if (url.empty() || url[0] == '-') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Plain char may be signed, which would make UTF-8 bytes negative and fail them as below
        // 0x20; the cast lets them pass.
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// Works byte by byte, high half first: a space (0x20) becomes %20, and a two-byte UTF-8 letter
// becomes two escapes.
std::string PercentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

bool DesktopOpener::OpenURL(const std::string& url) {
    if (!Acceptable(url)) {
        engine::Debug::LogWarning("opener: link refused");
        return false;
    }
    std::vector<std::string> words;
    std::istringstream in(engine::Settings::Get("opener.command", "xdg-open"));
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) {
        engine::Debug::LogWarning("opener: this desktop has no opener; nothing opened");
        return false;
    }
    words.push_back(url);
    std::vector<char*> argv;
    // The pointers refer into the strings of `words`, so `words` must not change from here until
    // the spawn.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        engine::Debug::LogWarning("opener: cannot start " + words[0]);
        return false;
    }
    EnsurePump();
    Children().push_back(pid);
    return true;
}

std::string DesktopOpener::MailToUrl(const std::string& address, const std::string& subject,
                                     const std::string& body) {
    // The address keeps its '@'; everything else outside the unreserved set is encoded.
    std::string to;
    auto at = address.find('@');
    if (at == std::string::npos) {
        to = PercentEncode(address);
    } else {
        to = PercentEncode(address.substr(0, at)) + "@" + PercentEncode(address.substr(at + 1));
    }
    return "mailto:" + to + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

bool DesktopOpener::OpenMail(const std::string& address, const std::string& subject,
                             const std::string& body) {
    if (address.empty()) {
        engine::Debug::LogWarning("opener: no mail address set");
        return false;
    }
    return OpenURL(MailToUrl(address, subject, body));
}

bool DesktopOpener::WaitForOpeners(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!Children().empty()) {
        // The list is checked before the deadline, so even a wait of 0 seconds reaps once and can
        // succeed.
        Reap(false);
        if (Children().empty()) break;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace platform
