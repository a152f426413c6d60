#pragma once
#include <memory>
#include <string>

#include "engine/io/AssetBundle.h"

namespace engine {

// A bundle on its way: downloaded, or read from the cache. A routine can co_await it.
class AssetBundleRequest {
public:
    bool isDone() const { return done_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    bool fromCache() const { return fromCache_; }

    // The cache completes the request with a bundle, or with the error that stopped it.
    void Finish(std::shared_ptr<AssetBundle> bundle, const std::string& error, bool fromCache);

private:
    bool done_ = false;
    bool fromCache_ = false;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
};

// The bundle cache: downloaded bundles kept in the cache folder ("bundles" under the
// temporary-cache path) by link and version hash. A cached copy of the asked version is read
// from disk; one that fails its manifest check is deleted and fetched again, never loaded.
// Downloads go through WebRequest.
class AssetBundleCache {
public:
    static std::shared_ptr<AssetBundleRequest> LoadFromCacheOrDownload(const std::string& url,
                                                                       const std::string& hash);
    // A plain download, not cached.
    static std::shared_ptr<AssetBundleRequest> Download(const std::string& url);

    static std::string CacheFolder();
    static std::string PathFor(const std::string& url, const std::string& hash);
    static bool IsCached(const std::string& url, const std::string& hash);
    static void ClearCache();
};

}  // namespace engine
