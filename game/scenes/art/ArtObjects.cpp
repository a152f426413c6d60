#include "game/scenes/art/ArtObjects.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

engine::GameObject* ArtObjects::MeshObject(const std::string& name, engine::GameObject* parent,
                                           std::shared_ptr<engine::Mesh> mesh,
                                           std::shared_ptr<engine::Material> material,
                                           const std::string& tag) {
    auto* go = engine::GameObject::Create(name, parent);
    go->tag = tag;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

unsigned ArtObjects::Hash(const std::string& text) {
    unsigned h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}
