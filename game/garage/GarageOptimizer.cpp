/*
 * Looks the shader up once at start and sets it on each material in the list, skipping empty
 * entries.
 */
#include "game/garage/GarageOptimizer.h"

#include <cstring>

#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shader.h"

void GarageOptimizer::Start() {
    const bool nullDevice = std::strcmp(engine::Graphics::backend().name(), "null") == 0;
    auto shader = engine::Shader::Find(nullDevice ? "Legacy Shaders/Diffuse" : "Standard");
    for (auto& material : materials)
        if (material) material->setShader(shader);
}
