/*
 * Eases the car body's intensity toward the value of the last light zone entered, then adds an
 * offset taken from the car's x. Init fetches the shared material 0.1 s after Start, and Update
 * does nothing until Init has set inited.
 */
#include "game/world/NightCarLightManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

engine::Routine NightCarLightManager::Init() {
    co_await engine::WaitForSeconds{0.1};
    if (auto* body = engine::GameObject::FindWithTag("CarBody"))
        if (auto* r = body->GetComponent<engine::Renderer>()) mat = r->sharedMaterial();
    playerTransform = &transform();
    currentLightIntensity = baseLightIntensity;
    inited = true;
}

void NightCarLightManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("LightChanger")) return;
    if (auto* box = other.gameObject()->GetComponent<engine::BoxCollider>()) baseLightIntensity = box->center.y;
}

void NightCarLightManager::Update() {
    if (!inited) return;
    currentLightIntensity = engine::Mathf::Lerp(currentLightIntensity, baseLightIntensity,
                                                8 * static_cast<float>(engine::Time::deltaTime()));
    // With direction 1, x = 4 adds 4 / 20 = 0.2 to the eased intensity; direction -1 subtracts it.
    if (mat && playerTransform)
        mat->SetFloat("_MatCapLookupIntensity",
                      currentLightIntensity + playerTransform->position().x * static_cast<float>(direction) / 20);
}
