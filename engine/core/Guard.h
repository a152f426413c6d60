#pragma once
#include <string>
#include <utility>

namespace engine {

class Component;

// Every call from the engine into game code goes through here: callbacks, routines and their
// conditions, scene builders and listeners, per-frame services, the physics step, reset
// handlers. Whatever the code throws (not only standard errors) is caught and logged with the
// object, the component and the call, and the frame goes on.
class Guard {
public:
    // Runs `fn` for a component's call ("Update", "OnTriggerEnter", ...). False when it threw.
    template <class F>
    static bool Call(const Component* component, const char* call, F&& fn) noexcept {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (...) {
            Report(Describe(component, call));
            return false;
        }
    }
    // Runs `fn` for anything else: `what` names the call ("the builder of scene"), `subject`
    // its object ("CarGarage"), which may be empty.
    template <class F>
    static bool Call(const char* what, const std::string& subject, F&& fn) noexcept {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (...) {
            Report(subject.empty() ? std::string(what) : std::string(what) + " '" + subject + "'");
            return false;
        }
    }

    // Logs the error being handled (call only inside a catch block), naming where it came from.
    static void Report(const std::string& where) noexcept;
    // "Update of component Speedometer on object 'Car'".
    static std::string Describe(const Component* component, const char* call);
    // The readable name of a component's class.
    static std::string TypeName(const Component* component);
};

}  // namespace engine
