/*
 * Turns a resource path into an object of the requested type. KindAt first locates the file and
 * classifies it by extension, and each GetAsset specialisation returns null unless that kind
 * matches its type. Nothing is kept here between calls, so each request locates the file anew,
 * except for a sprite drawn by code.
 */
#include "game/core/AssetLoader.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/io/Picture.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Sprite.h"

namespace {
enum class Kind { None, Picture, Sound, Text };

// The first resource at a path decides its kind.
Kind KindAt(const std::string& path, std::string& file) {
    file = engine::Resources::Locate(path);
    if (file.empty()) return Kind::None;
    std::string ext = std::filesystem::path(file).extension().string();
    // The comparison is case-sensitive, and an extension not named here counts as text.
    if (ext == ".png" || ext == ".jpg") return Kind::Picture;
    if (ext == ".wav") return Kind::Sound;
    return Kind::Text;
}
}  // namespace

template <>
std::shared_ptr<engine::Sprite> AssetLoader::GetAsset<engine::Sprite>() const {
    // A drawn sprite wins before the path is looked at, so such a reference needs no packaged
    // file.
    if (drawn) return drawn;
    std::string file;
    if (KindAt(path, file) != Kind::Picture) return nullptr;
    auto all = engine::Sprite::LoadAll(path);
    if (all.empty()) return nullptr;
    // A sheet yields several sprites, and the one called name is wanted. If none matches, the
    // first is given, so a single picture works under any name.
    for (auto& s : all)
        if (s->name == name) return s;
    return all.front();
}

template <>
std::shared_ptr<engine::Picture> AssetLoader::GetAsset<engine::Picture>() const {
    std::string file;
    if (KindAt(path, file) != Kind::Picture) return nullptr;
    return engine::Picture::LoadFile(file);
}

template <>
std::shared_ptr<engine::AudioClip> AssetLoader::GetAsset<engine::AudioClip>() const {
    std::string file;
    if (KindAt(path, file) != Kind::Sound) return nullptr;
    return engine::AudioClip::LoadFile(file);
}

template <>
std::shared_ptr<engine::TextAsset> AssetLoader::GetAsset<engine::TextAsset>() const {
    std::string file;
    if (KindAt(path, file) != Kind::Text) return nullptr;
    auto t = engine::Resources::LoadText(path);
    // A text that cannot be loaded gives null, not an empty asset.
    if (!t) return nullptr;
    return std::make_shared<engine::TextAsset>(*t);
}

engine::GameObject* AssetLoader::GetTemplate() const {
    // An empty path means no template, so the registry is not asked.
    if (path.empty()) return nullptr;
    return engine::Prefabs::Get(path);
}
