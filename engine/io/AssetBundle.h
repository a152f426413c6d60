#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Picture.h"

namespace engine {

// A downloadable bundle of data assets in the game's own archive format: pictures (PNG or
// JPEG), texts and declarative layouts, never code. A bundle carries its name, its 128-bit
// version hash (32 hexadecimal digits) and a manifest of its assets, each with its kind,
// size and SHA-256 digest:
//
//   KVBUNDLE 1
//   name <bundle name>
//   hash <32 hex digits>
//   asset <kind> <size> <sha-256 hex> <asset name>
//   ...
//   end
//   <the assets' bytes, one after another in manifest order>
//
// A bundle whose text breaks any rule of this form, or whose bytes do not match their
// digests, is refused. The manifest bundle of a folder holds one asset "AssetBundleManifest"
// of kind "manifest": one line "<bundle name> <hash>" per bundle of the folder.
class AssetBundle {
public:
    struct Asset {
        std::string name;
        std::string kind;  // picture, text, layout or manifest
        std::string bytes;
    };
    struct Manifest {
        std::vector<std::pair<std::string, std::string>> bundles;  // name, hash
        std::vector<std::string> GetAllAssetBundles() const;
        // The hash of a bundle of the folder; empty when it is not listed.
        std::string GetAssetBundleHash(const std::string& bundleName) const;
    };

    std::string name;
    std::string hash;
    std::vector<Asset> assets;

    std::vector<std::string> GetAllAssetNames() const;
    const Asset* Find(const std::string& assetName) const;
    // The picture of a picture asset, decoded; none for another kind or a bad picture.
    std::shared_ptr<Picture> LoadPicture(const std::string& assetName) const;
    // The folder's manifest, when this is a manifest bundle.
    std::optional<Manifest> LoadManifest() const;

    // Reads a bundle; null with the reason in `why` when the bytes break the format.
    static std::shared_ptr<AssetBundle> Parse(const std::string& bytes, std::string* why = nullptr);
    std::string Serialize() const;
    // A manifest bundle listing these bundles.
    static AssetBundle MakeManifest(const std::string& folderName,
                                    const std::vector<std::pair<std::string, std::string>>& bundles);
    // 32 hexadecimal digits of a 128-bit digest of the assets (a fresh version hash).
    static std::string ContentHash(const std::vector<Asset>& assets);
    static bool IsHash128(const std::string& text);

    static constexpr size_t kMaxBytes = 64u * 1024 * 1024;
};

}  // namespace engine
