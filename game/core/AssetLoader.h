#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {
struct Sprite;
class Picture;
class AudioClip;
struct TextAsset;
}  // namespace engine

// A reference to one resource packed with the app (a path among the packaged resources,
// without extension), loaded only when asked for. `name` is the key lists of references are
// searched by, and the name of a picture inside a sprite sheet.
struct AssetLoader {
    std::string path;
    std::string name;
    // A picture drawn by code in place of a packaged one (the makers' badges): when set, it is
    // the sprite this reference gives.
    std::shared_ptr<engine::Sprite> drawn;

    AssetLoader() = default;
    AssetLoader(std::string path_, std::string name_, std::shared_ptr<engine::Sprite> drawn_ = nullptr)
        : path(std::move(path_)), name(std::move(name_)), drawn(std::move(drawn_)) {}

    // The resource of kind T, or none (also when the path holds another kind of resource).
    // T is engine::Sprite, engine::Picture, engine::AudioClip or engine::TextAsset.
    template <class T>
    std::shared_ptr<T> GetAsset() const;
    // A template (prefab) registered under `path`, or null.
    engine::GameObject* GetTemplate() const;
};

template <>
std::shared_ptr<engine::Sprite> AssetLoader::GetAsset<engine::Sprite>() const;
template <>
std::shared_ptr<engine::Picture> AssetLoader::GetAsset<engine::Picture>() const;
template <>
std::shared_ptr<engine::AudioClip> AssetLoader::GetAsset<engine::AudioClip>() const;
template <>
std::shared_ptr<engine::TextAsset> AssetLoader::GetAsset<engine::TextAsset>() const;
