/*
 * Fetches the club-event page in two steps, first the folder's manifest, then the page it names,
 * and hands the outcome to a callback. The name and hash are checked before the page is requested,
 * its size and layout before it is passed on. Each path through the routine calls the callback
 * exactly once.
 */
#include "game/social/ClubAssetBundleManager.h"

#include "engine/app/Debug.h"
#include "engine/io/AssetBundleCache.h"
#include "game/net/URLManager.h"
#include "game/social/ClubEventPageLoader.h"

void ClubAssetBundleManager::Awake() {
    // A link set beforehand wins over the default one.
    if (assetBundleUrl.empty()) assetBundleUrl = URLManager::clubAssetBundleUrl();
    manifestPath = assetBundleUrl + "AssetBundles";
}

bool ClubAssetBundleManager::IsPageName(const std::string& name) {
    // "event_3.v2" passes; ".x", "a/b" and a name of 65 characters do not.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

std::string ClubAssetBundleManager::PageUrl(const std::string& name) const {
    // The folder's link ends in "/"; the page sits right in it.
    if (!assetBundleUrl.empty() && assetBundleUrl.back() == '/') return assetBundleUrl + name;
    return assetBundleUrl + "/" + name;
}

engine::Routine ClubAssetBundleManager::LoadClubEventLoginPage(Callback callback) {
    using Reply = NetResponse<ClubAssetResponse>;
    if (assetBundleUrl.empty()) {
        callback(Reply::Error("no server is set"));
        co_return;
    }
    auto manifest = engine::AssetBundleCache::Download(manifestPath);
    co_await manifest;
    if (!manifest->error().empty()) {
        callback(Reply::Error(manifest->error()));
        co_return;
    }
    auto list = manifest->assetBundle()->LoadManifest();
    if (!list || list->bundles.empty()) {
        callback(Reply::Error("the manifest lists no page"));
        co_return;
    }
    // Only the manifest's first bundle is considered; later entries are ignored.
    const std::string name = list->bundles.front().first;
    engine::Debug::Log("EventPath: " + name);
    if (name == "NONE") {
        // No event is a success with a null page, so receivers have to test gameObject before
        // using it.
        callback(Reply::Success(ClubAssetResponse{}));
        co_return;
    }
    const std::string hash = list->GetAssetBundleHash(name);
    if (!IsPageName(name) || !engine::AssetBundle::IsHash128(hash)) {
        engine::Debug::LogWarning("club event page: the manifest's page name or hash is refused");
        callback(Reply::Error("the manifest names no usable page"));
        co_return;
    }
    auto request = engine::AssetBundleCache::LoadFromCacheOrDownload(PageUrl(name), hash);
    co_await request;
    if (!request->error().empty()) {
        callback(Reply::Error(request->error()));
        co_return;
    }
    std::shared_ptr<const engine::AssetBundle> page = request->assetBundle();
    size_t bytes = 0;
    for (const auto& a : page->assets) bytes += a.bytes.size();
    std::string why;
    // Exactly 524288 bytes still pass. The layout is read only when the size is accepted, and an
    // empty reason means the page is good.
    if (bytes > kMaxPageBytes) why = "the page is too large";
    else if (!ClubEventPageLoader::Read(*page, &why)) why = "the page's layout is refused: " + why;
    if (!why.empty()) {
        engine::Debug::LogWarning("club event page: " + why);
        callback(Reply::Error(why));
        co_return;
    }
    callback(Reply::Success(ClubAssetResponse{page, hash}));
}
