/*
 * Turns a caught exception into one log line that names the call, the component's class and its
 * object.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

void Guard::Report(const std::string& where) noexcept {
    try {
        std::string what;
        try {
            // Rethrows the exception being handled to sort it by type; with none in flight, a bare
            // throw would terminate the program.
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (const std::string& s) {
            what = s;
        } catch (const char* s) {
            // A null pointer can be thrown as a const char*, and a std::string must not be built
            // from null.
            what = s ? s : "";
        } catch (...) {
            what = "an error that is not a standard exception";
        }
        Debug::LogError("uncaught error in " + where + ": " + what);
    } catch (...) {
        // Nothing more can be done when even the log line fails (out of memory).
    }
}

std::string Guard::TypeName(const Component* component) {
    if (!component) return "(none)";
    const char* mangled = typeid(*component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string Guard::Describe(const Component* component, const char* call) {
    std::string out = std::string(call ? call : "a call") + " of component " + TypeName(component);
    if (component && component->gameObject())
        out += " on object '" + component->gameObject()->name + "'";
    return out;
}

}  // namespace engine
