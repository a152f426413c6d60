/*
 * Copies two textures from the tagged holder's light source into a material on enable, and leaves
 * the material as it is when a piece is missing.
 */
#include "game/world/EnvironmentLightManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/world/EnvironmentLightSource.h"

void EnvironmentLightManager::OnEnable() {
    // A material set beforehand wins over the renderer's shared one.
    if (!material)
        if (auto* r = GetComponent<engine::Renderer>()) material = r->sharedMaterial();
    auto* holder = engine::GameObject::FindWithTag("LightSource");
    if (!holder || !material) return;
    auto* source = holder->GetComponentInChildren<EnvironmentLightSource>();
    if (!source) return;
    material->SetTexture("_MatCapLookup", isMatte ? source->matCapLookUpMatte : source->matCapLookUpGlossy);
    material->SetTexture("_ReflectionMap", isBlurry ? source->reflectionBlurry : source->reflectionSharp);
}
