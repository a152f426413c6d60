#include "engine/render/RenderSettings.h"

#include <map>

#include "engine/app/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
std::map<int, RenderSettings>& ByScene() {
    static std::map<int, RenderSettings> m;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddResetHandler([] { m.clear(); });
    }
    return m;
}
}  // namespace

RenderSettings& RenderSettings::Of(const Scene& scene) { return ByScene()[scene.handle()]; }

RenderSettings& RenderSettings::current() {
    // The scene new objects go to: the one being built, else the active one (made when there
    // is none yet, as creating an object would).
    return ByScene()[detail::World::Get().CreationScene()->handle];
}

const RenderSettings& RenderSettings::Active() {
    auto& m = ByScene();
    auto it = m.find(SceneManager::GetActiveScene().handle());
    static const RenderSettings defaults;
    return it == m.end() ? defaults : it->second;
}

}  // namespace engine
