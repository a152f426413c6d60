/*
 * Holds the scene list in one function-local static, where a name's position is its build index.
 */
#include "engine/scene/SceneCatalog.h"

namespace engine {

std::vector<SceneCatalog::Entry>& SceneCatalog::entries() {
    static std::vector<Entry> e;
    return e;
}

void SceneCatalog::Register(const std::string& name, Builder builder) {
    for (auto& e : entries())
        if (e.name == name) {
            // Replacing in place keeps the scene's build index unchanged.
            e.builder = std::move(builder);
            return;
        }
    entries().push_back({name, std::move(builder)});
}

bool SceneCatalog::Has(const std::string& name) { return IndexOf(name) >= 0; }

int SceneCatalog::IndexOf(const std::string& name) {
    auto& e = entries();
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneCatalog::NameAt(int index) {
    // The result is a reference, so a bad index needs a string that outlives the call.
    static const std::string none;
    auto& e = entries();
    return (index >= 0 && index < static_cast<int>(e.size())) ? e[index].name : none;
}

int SceneCatalog::count() { return static_cast<int>(entries().size()); }

const SceneCatalog::Builder* SceneCatalog::BuilderOf(const std::string& name) {
    int i = IndexOf(name);
    // Points into the vector: a Register that adds a scene may move the entries, so copy the
    // builder before running it, as OpenScene does.
    return i < 0 ? nullptr : &entries()[i].builder;
}

void SceneCatalog::Clear() { entries().clear(); }

}  // namespace engine
