/*
 * Brings a downloaded picture onto the billboard through a chain of coroutines. StartRoutine finds
 * out which bundle to use, from the server's manifest or, if that fails, from the stored hash.
 * LoadFromCashOrDownloadBillboard then gets the bundle and its first asset, and
 * SetBillboardsTexture applies it. A failure along the way ends the chain and leaves the current
 * picture in place.
 */
#include "game/core/AssetBundleManager.h"

#include "engine/app/Debug.h"
#include "engine/io/AssetBundleCache.h"
#include "game/core/StaticValues.h"

void AssetBundleManager::Awake() {
    assetBundleUrl = port().billboardUrl ? port().billboardUrl() : std::string();
    // The names are appended directly, so a billboardUrl that is not empty has to end with its
    // separator.
    manifestPath = assetBundleUrl + "AssetBundles";
}

void AssetBundleManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine AssetBundleManager::StartRoutine() {
    // The stored hash used further down comes from the game state, so nothing starts before that
    // is loaded.
    co_await engine::WaitUntil{[] { return StaticValues::IOcompleted; }};
    if (assetBundleUrl.empty()) {
        engine::Debug::Log("billboard: no server is set; the billboard keeps its picture");
        co_return;
    }
    auto manifest = engine::AssetBundleCache::Download(manifestPath);
    co_await manifest;
    if (manifest->error().empty()) {
        std::optional<engine::AssetBundle::Manifest> m = manifest->assetBundle()->LoadManifest();
        if (!m || m->bundles.empty()) {
            engine::Debug::LogWarning("billboard: the server's bundle manifest lists no bundle");
            co_return;
        }
        // Only the first bundle in the manifest is used; further entries are ignored.
        const std::string name = m->bundles.front().first;
        const std::string hash = m->bundles.front().second;
        StaticValues::assetBundleHash = hash;
        // A failed save costs only the fallback for a later start, so it is logged and the picture
        // is still loaded.
        try {
            StaticValues::UpdateData("m19", hash);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("billboard: the bundle's hash is not saved: ") +
                                    e.what());
        }
        co_await LoadFromCashOrDownloadBillboard(name, hash);
        co_return;
    }
    // The manifest did not arrive, so the last known hash has to identify the bundle. Empty or
    // "none" means there is none to fall back on.
    const std::string stored = StaticValues::assetBundleHash;
    if (stored.empty() || stored == "none") co_return;
    if (!engine::AssetBundle::IsHash128(stored)) {
        engine::Debug::LogWarning("billboard: the stored bundle hash cannot be read");
        co_return;
    }
    // The bundle's path is rebuilt from the hash, since the manifest that would name it is not at
    // hand.
    co_await LoadFromCashOrDownloadBillboard("billboard/billboards_" + stored + ".quor", stored);
}

// Both strings are taken by value, so the coroutine holds its own copies while it is suspended.
engine::Routine AssetBundleManager::LoadFromCashOrDownloadBillboard(std::string billboardsPath,
                                                                    std::string hash) {
    auto request = engine::AssetBundleCache::LoadFromCacheOrDownload(assetBundleUrl + billboardsPath,
                                                                     hash);
    co_await request;
    if (!request->error().empty()) co_return;
    const auto& bundle = request->assetBundle();
    auto names = bundle->GetAllAssetNames();
    if (names.empty()) co_return;
    std::shared_ptr<engine::Picture> picture = bundle->LoadPicture(names.front());
    if (!picture) {
        // Another kind of asset (or a picture that does not decode) leaves the billboard as
        // it is rather than blank.
        engine::Debug::LogWarning("billboard: asset " + names.front() +
                                  " is not a picture; the billboard keeps its picture");
        co_return;
    }
    co_await SetBillboardsTexture(picture);
}

// Waits frame by frame while a race display is up, so the texture does not change during it. The
// shared pointer taken by value keeps the picture alive meanwhile.
engine::Routine AssetBundleManager::SetBillboardsTexture(std::shared_ptr<engine::Picture> texture) {
    while (port().raceDisplayUp && port().raceDisplayUp()) co_await engine::NextFrame{};
    billboardsTexture = texture;
    if (port().setMaterialTexture) port().setMaterialTexture("_MainTex", texture);
}
