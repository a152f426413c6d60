/*
 * Keeps a table of template builders sorted by name and builds a template on the first Get that
 * needs it. Instantiate goes through Get and copies the stored object, so later copies do not run
 * the builder again.
 */
#include "engine/scene/Prefabs.h"

#include <map>

#include "engine/app/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Entry {
    Prefabs::Builder builder;
    Ref<GameObject> built;
};
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> e;
    return e;
}
}  // namespace

void Prefabs::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces the whole entry and forgets the built object, so the next
    // Get runs the new builder.
    Entries()[name] = Entry{std::move(builder), nullptr};
}

bool Prefabs::Has(const std::string& name) { return Entries().count(name) > 0; }

std::vector<std::string> Prefabs::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

GameObject* Prefabs::Get(const std::string& name) {
    auto it = Entries().find(name);
    if (it == Entries().end()) {
        Debug::LogError("no template named '" + name + "'");
        return nullptr;
    }
    if (!it->second.built) {
        auto& world = detail::World::Get();
        detail::SceneData* previous = world.buildTarget;
        world.buildTarget = world.assetScene();
        GameObject* root = GameObject::Create(name);
        if (it->second.builder)
            Guard::Call("the builder of template", name, [&] { it->second.builder(*root); });
        // Get may be called while a scene or another template is being built, so the earlier
        // target is put back; otherwise the rest of that build would go to the asset scene.
        world.buildTarget = previous;
        it->second.built = root;
    }
    return it->second.built.get();
}

GameObject* Prefabs::Instantiate(const std::string& name, Transform* parent) {
    GameObject* t = Get(name);
    return t ? engine::Instantiate(t, parent) : nullptr;
}

void Prefabs::Clear() { Entries().clear(); }

}  // namespace engine
