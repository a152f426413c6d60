/*
 * Gets bundles from the web and keeps checked copies on disk, one file per pair of link and
 * version hash. LoadFromCacheOrDownload tries the disk first and turns to Fetch when there is no
 * good copy; Download goes straight to Fetch and leaves the cache alone. Both hand back a request,
 * and Finish fills it, either before they return or when the web request completes.
 */
#include "engine/io/AssetBundleCache.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/io/SafeFile.h"
#include "engine/io/WebRequest.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Half of the SHA-256, 16 bytes as 32 digits, gives a link of any length a short file name without
// slashes or other special characters.
std::string LinkKey(const std::string& url) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(url.data(), url.size(), out, &n, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < 16; ++i) {
        s += hex[out[i] >> 4];
        s += hex[out[i] & 15];
    }
    return s;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void WriteCache(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string problem;
    // A failed write is only logged, so the request still gets its bundle and a later load can
    // download it again.
    if (!SafeFile::WriteWhole(path, bytes, &problem))
        Debug::LogWarning("bundle cache: cannot write " + path + ": " + problem);
}

void Fetch(const std::shared_ptr<AssetBundleRequest>& req, const std::string& url,
           const std::string& hash, bool cache) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        req->Finish(nullptr, "not a web link: " + url, false);
        return;
    }
    auto web = WebRequest::Get(url);
    // The callback shares ownership of the request, so the request stays alive for the answer even
    // if the caller drops it. It is set before Send so that it is in place when the answer comes.
    web->onComplete = [req, url, hash, cache](WebRequest& w) {
        if (!w.error().empty()) {
            req->Finish(nullptr, w.error(), false);
            return;
        }
        std::string why;
        auto bundle = AssetBundle::Parse(w.text(), &why);
        if (!bundle) {
            Debug::LogWarning("bundle " + url + " refused: " + why);
            req->Finish(nullptr, "the bundle is damaged: " + why, false);
            return;
        }
        if (!hash.empty() && bundle->hash != hash) {
            Debug::LogWarning("bundle " + url + " refused: it is not version " + hash);
            req->Finish(nullptr, "the bundle is not the version asked for", false);
            return;
        }
        // Written only after the parse and the version check, so refused bytes do not reach the
        // cache.
        if (cache) WriteCache(AssetBundleCache::PathFor(url, hash), w.text());
        req->Finish(bundle, "", false);
    };
    web->Send();
}
}  // namespace

void AssetBundleRequest::Finish(std::shared_ptr<AssetBundle> b, const std::string& error,
                                bool fromCache) {
    bundle_ = std::move(b);
    // A finished request holds a bundle or an error text: a missing bundle without a reason
    // becomes "no bundle".
    error_ = error.empty() && !bundle_ ? "no bundle" : error;
    fromCache_ = fromCache;
    done_ = true;
}

std::string AssetBundleCache::CacheFolder() {
    return (fs::path(Application::temporaryCachePath()) / "bundles").string();
}

std::string AssetBundleCache::PathFor(const std::string& url, const std::string& hash) {
    return (fs::path(CacheFolder()) / (LinkKey(url) + "_" + hash + ".bundle")).string();
}

// Says only that the file is there. Its content is checked on loading, which can still turn to the
// web.
bool AssetBundleCache::IsCached(const std::string& url, const std::string& hash) {
    std::error_code ec;
    return fs::is_regular_file(PathFor(url, hash), ec);
}

void AssetBundleCache::ClearCache() {
    std::error_code ec;
    fs::remove_all(CacheFolder(), ec);
}

std::shared_ptr<AssetBundleRequest> AssetBundleCache::Download(const std::string& url) {
    auto req = std::make_shared<AssetBundleRequest>();
    Fetch(req, url, "", false);
    return req;
}

std::shared_ptr<AssetBundleRequest> AssetBundleCache::LoadFromCacheOrDownload(
    const std::string& url, const std::string& hash) {
    auto req = std::make_shared<AssetBundleRequest>();
    // Checked first, because the hash becomes part of a file name in PathFor.
    if (!AssetBundle::IsHash128(hash)) {
        req->Finish(nullptr, "not a version hash: " + hash, false);
        return req;
    }
    const std::string path = PathFor(url, hash);
    std::string bytes;
    if (ReadFile(path, bytes)) {
        std::string why;
        auto bundle = AssetBundle::Parse(bytes, &why);
        if (bundle && bundle->hash == hash) {
            req->Finish(bundle, "", true);
            return req;
        }
        // A damaged copy is never loaded: it goes, and the bundle is fetched again.
        Debug::LogWarning("cached bundle " + path + " fails its check (" +
                          (bundle ? std::string("another version") : why) + "); fetched again");
        std::error_code ec;
        // Removed before the download, so a failed one does not leave the damaged copy behind; the
        // new copy takes the same path.
        fs::remove(path, ec);
    }
    Fetch(req, url, hash, true);
    return req;
}

}  // namespace engine
