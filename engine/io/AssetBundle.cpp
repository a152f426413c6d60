/*
 * Reads and writes bundles: Parse turns bytes into an AssetBundle, and Serialize writes the same
 * form back. Parse walks the text lines first, then cuts the bytes after them into assets by the
 * listed sizes and checks each against its digest. MakeManifest and LoadManifest are the matching
 * pair for a folder's list of bundles, which travels as an ordinary bundle with one asset.
 */
#include "engine/io/AssetBundle.h"

#include <openssl/evp.h>

#include <cctype>
#include <set>
#include <sstream>

namespace engine {

namespace {
std::string Digest(const std::string& bytes, const EVP_MD* md) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &n, md, nullptr);
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < n; ++i) {
        s += hex[out[i] >> 4];
        s += hex[out[i] & 15];
    }
    return s;
}

bool IsHex(const std::string& s, size_t len) {
    if (s.size() != len) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool KnownKind(const std::string& k) {
    return k == "picture" || k == "text" || k == "layout" || k == "manifest";
}

// A line break in a name would end its line early and spoil the format. Spaces are allowed, so the
// parsers below have to cope with them.
bool ValidName(const std::string& n) {
    if (n.empty() || n.size() > 256) return false;
    for (char c : n)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}
}  // namespace

bool AssetBundle::IsHash128(const std::string& text) { return IsHex(text, 32); }

std::string AssetBundle::ContentHash(const std::vector<Asset>& assets) {
    std::string all;
    // The digest has a fixed 64 digits, so the next asset's kind starts at a known place. The
    // order counts: the same assets swapped give other input to the hash.
    for (auto& a : assets) all += a.kind + '\n' + a.name + '\n' + Digest(a.bytes, EVP_sha256());
    return Digest(all, EVP_md5());
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (auto& a : assets) out.push_back(a.name);
    return out;
}

// The pointer leads into `assets` and may dangle once that vector changes. The first of two equal
// names wins.
const AssetBundle::Asset* AssetBundle::Find(const std::string& assetName) const {
    for (auto& a : assets)
        if (a.name == assetName) return &a;
    return nullptr;
}

std::shared_ptr<Picture> AssetBundle::LoadPicture(const std::string& assetName) const {
    const Asset* a = Find(assetName);
    if (!a || a->kind != "picture") return nullptr;
    return Picture::Decode(a->bytes, a->name);
}

std::vector<std::string> AssetBundle::Manifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (auto& b : bundles) out.push_back(b.first);
    return out;
}

std::string AssetBundle::Manifest::GetAssetBundleHash(const std::string& bundleName) const {
    for (auto& b : bundles)
        if (b.first == bundleName) return b.second;
    return "";
}

std::optional<AssetBundle::Manifest> AssetBundle::LoadManifest() const {
    const Asset* a = Find("AssetBundleManifest");
    if (!a || a->kind != "manifest") return std::nullopt;
    Manifest m;
    std::istringstream in(a->bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Split at the last space, because a bundle name may hold spaces while a hash has none:
        // "level one <hash>" gives the name "level one". One bad line refuses the whole manifest;
        // an empty text gives an empty one.
        auto space = line.rfind(' ');
        if (space == std::string::npos) return std::nullopt;
        std::string n = line.substr(0, space), h = line.substr(space + 1);
        if (!ValidName(n) || !IsHash128(h)) return std::nullopt;
        m.bundles.push_back({n, h});
    }
    return m;
}

std::shared_ptr<AssetBundle> AssetBundle::Parse(const std::string& bytes, std::string* why) {
    auto refuse = [why](const std::string& reason) {
        if (why) *why = reason;
        return std::shared_ptr<AssetBundle>();
    };
    if (bytes.size() > kMaxBytes) return refuse("too large");
    size_t at = 0;
    // Takes the next line without its line break and leaves `at` just after it, so once "end" is
    // read `at` stands on the first asset byte.
    auto nextLine = [&](std::string& line) {
        size_t nl = bytes.find('\n', at);
        if (nl == std::string::npos || nl - at > 1024) return false;
        line = bytes.substr(at, nl - at);
        at = nl + 1;
        return true;
    };
    std::string line;
    if (!nextLine(line) || line != "KVBUNDLE 1") return refuse("not a bundle of this game");
    auto b = std::make_shared<AssetBundle>();
    if (!nextLine(line) || line.rfind("name ", 0) != 0) return refuse("no name");
    b->name = line.substr(5);
    if (!ValidName(b->name)) return refuse("a bad name");
    if (!nextLine(line) || line.rfind("hash ", 0) != 0 || !IsHash128(line.substr(5)))
        return refuse("no version hash");
    b->hash = line.substr(5);
    struct Entry {
        std::string kind, digest, name;
        size_t size;
    };
    std::vector<Entry> entries;
    std::set<std::string> names;
    size_t total = 0;
    while (true) {
        if (!nextLine(line)) return refuse("a manifest without its end");
        if (line == "end") break;
        std::istringstream ls(line);
        std::string word, kind, size, digest;
        if (!(ls >> word >> kind >> size >> digest) || word != "asset") return refuse("a bad manifest line");
        std::string n;
        // The name comes last and is the rest of the line, so it can hold spaces. The reads with
        // >> stop before the space that separates it, and just that one is dropped.
        std::getline(ls, n);
        if (!n.empty() && n[0] == ' ') n.erase(0, 1);
        if (!KnownKind(kind)) return refuse("an asset of an unknown kind: " + kind);
        if (!ValidName(n) || !names.insert(n).second) return refuse("a bad or repeated asset name");
        // Checked before stoull, which throws on text without digits or on overflow; ten digits
        // fit its result.
        if (size.empty() || size.size() > 10 || size.find_first_not_of("0123456789") != std::string::npos)
            return refuse("a bad asset size");
        if (!IsHex(digest, 64)) return refuse("a bad asset digest");
        size_t sz = std::stoull(size);
        total += sz;
        if (total > kMaxBytes || entries.size() >= 4096) return refuse("too large");
        entries.push_back({kind, digest, n, sz});
    }
    // Has to match exactly: sizes 4 and 6 need 10 bytes left, neither 9 nor 11. This also keeps
    // each substr below inside the buffer.
    if (bytes.size() - at != total) return refuse("the assets' bytes do not match the manifest");
    for (auto& e : entries) {
        std::string data = bytes.substr(at, e.size);
        at += e.size;
        if (Digest(data, EVP_sha256()) != e.digest) return refuse("asset " + e.name + " is damaged");
        b->assets.push_back({e.name, e.kind, std::move(data)});
    }
    return b;
}

// Nothing is checked here: names, kinds and the hash have to keep Parse's rules already, or Parse
// refuses the result. The digests are worked out afresh from the bytes.
std::string AssetBundle::Serialize() const {
    std::string s = "KVBUNDLE 1\nname " + name + "\nhash " + hash + "\n";
    for (auto& a : assets)
        s += "asset " + a.kind + " " + std::to_string(a.bytes.size()) + " " +
             Digest(a.bytes, EVP_sha256()) + " " + a.name + "\n";
    s += "end\n";
    for (auto& a : assets) s += a.bytes;
    return s;
}

AssetBundle AssetBundle::MakeManifest(const std::string& folderName,
                                      const std::vector<std::pair<std::string, std::string>>& bundles) {
    AssetBundle m;
    m.name = folderName;
    std::string text;
    for (auto& [n, h] : bundles) text += n + " " + h + "\n";
    m.assets.push_back({"AssetBundleManifest", "manifest", text});
    // Comes last, because the hash covers the finished asset, and with it the names, hashes and
    // order of the listed bundles.
    m.hash = ContentHash(m.assets);
    return m;
}

}  // namespace engine
