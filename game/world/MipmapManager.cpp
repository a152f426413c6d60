/*
 * Writes the "_Mipmap" value into the material only when the graphic level differs from the one
 * last applied; a level without a case leaves the material unchanged.
 */
#include "game/world/MipmapManager.h"

#include "game/core/StaticValues.h"

void MipmapManager::Update() {
    if (StaticValues::graphicLevel != lastGraphicLevel) Apply();
}

void MipmapManager::Apply() {
    lastGraphicLevel = StaticValues::graphicLevel;
    if (!material) return;
    using GL = Setting::GraphicLevel;
    switch (lastGraphicLevel) {
    case GL::low: material->SetFloat("_Mipmap", -0.5f); break;
    case GL::medium: material->SetFloat("_Mipmap", -1.5f); break;
    case GL::high: material->SetFloat("_Mipmap", -2.5f); break;
    default: break;
    }
}
