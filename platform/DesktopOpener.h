#pragma once
#include <string>

namespace platform {

// Opens links and mail on a desktop through its opener program (setting `opener.command`,
// default "xdg-open"; words separated by spaces). The link is passed as one argument of an
// argument list, never through a shell, so nothing in it is interpreted. An empty setting
// leaves the desktop without an opener: nothing opens, and that is logged.
class DesktopOpener {
public:
    // Starts the opener on `url`. False (logged) when the link is refused (empty, holding a
    // control character, or starting with '-', which the opener would read as an option) or
    // the opener cannot be started.
    static bool OpenURL(const std::string& url);
    // A mail link (RFC 6068) to one address with a subject and a body, percent-encoded.
    static std::string MailToUrl(const std::string& address, const std::string& subject,
                                 const std::string& body);
    static bool OpenMail(const std::string& address, const std::string& subject,
                         const std::string& body);
    // Waits (up to `seconds` of real time) for every opener started so far to finish; true when
    // all have. The main loop reaps finished openers by itself; tests and shutdown wait here.
    static bool WaitForOpeners(double seconds);
};

}  // namespace platform
