/*
 * Checks the way of a billboard picture from a published bundle to the material: the manifest
 * names the bundles, the first one is fetched by path and hash, and its picture is handed on
 * through a port. The hash is stored, so a later run can find the cached copy without a server.
 * Loading spreads over many frames, so the fixture publishes files, starts the loader and then
 * steps the game until a result shows. The server must run and its host be set before the loader
 * wakes. The cache is also tested directly, and the bundle format purely in memory.
 */
#include "game/core/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/io/AssetBundleCache.h"
#include "engine/io/WebRequest.h"
#include "game/net/URLManager.h"
#include "tests/support/GameServer.h"
#include "tests/support/GameStateFixture.h"

using engine::AssetBundle;
using engine::AssetBundleCache;
using engine::Picture;

namespace {
// Must match the path part of URLManager's billboard address. Otherwise the loader would ask for
// files that the server does not have.
const char* kFolder = "/traffic/assetbundles/billboards/android/v2/";

AssetBundle Bundle(const std::string& name, std::vector<AssetBundle::Asset> assets) {
    AssetBundle b;
    b.name = name;
    b.assets = std::move(assets);
    // The hash is taken from the bundle's own list, because the parameter has just been moved
    // from. It covers the assets and not the name, so equal contents give equal hashes.
    b.hash = AssetBundle::ContentHash(b.assets);
    return b;
}
// Encodes a real 4 by 2 PNG of one colour. The colour has red in its highest byte, so 0xff0000ff
// decodes to a first pixel byte of 0xff.
AssetBundle::Asset PictureAsset(const std::string& name, std::uint32_t rgba) {
    return {name, "picture", Picture::Solid(4, 2, rgba, name)->EncodePng()};
}
}  // namespace

// The billboard loader against a loopback server that serves the bundle folder.
class AssetBundleManagerTest : public teststate::GameStateFixture {
protected:
    // The server starts first because its host is asked for right after. The low web limits make
    // requests to a stopped server fail early, and IOcompleted stands for the finished loading of
    // stored data.
    void SetUp() override {
        GameStateFixture::SetUp();
        ASSERT_TRUE(server.Start());
        engine::Settings::Set("server.host", server.host());
        engine::Settings::Set("web.timeout", "2");
        engine::Settings::Set("web.connectTimeout", "1");
        StaticValues::IOcompleted = true;
    }
    // Requests are aborted before the server stops and before the base fixture clears up, so none
    // is left running into the next test.
    void TearDown() override {
        engine::WebRequest::AbortAll();
        server.Stop();
        GameStateFixture::TearDown();
    }
    // Serves a billboard bundle and the folder's manifest that lists it first.
    std::string Publish(const AssetBundle& billboard, bool withSecond = false) {
        // The hash is part of the file name, so bundles with different contents get different
        // paths. The path returned is relative to kFolder, the same form that the manifest lists.
        const std::string path = "billboard/billboards_" + billboard.hash + ".quor";
        std::vector<std::pair<std::string, std::string>> list{{path, billboard.hash}};
        // This second entry is listed but not served. A loader that went past the first entry
        // would show up in the server's request count.
        if (withSecond) list.push_back({"billboard/other.quor", std::string(32, 'a')});
        server.ServeFile(std::string(kFolder) + path, billboard.Serialize());
        server.ServeFile(std::string(kFolder) + "AssetBundles",
                         AssetBundle::MakeManifest("AssetBundles", list).Serialize());
        return path;
    }
    AssetBundleManager* StartLoader() {
        auto* go = engine::GameObject::Create("AssetBundleManager");
        return go->AddComponent<AssetBundleManager>();
    }
    // The server answers in real time, so each turn sleeps a little and then steps the game by a
    // millisecond. The condition is tested before the first step, and after five seconds the
    // result is false, so a stuck load fails the test instead of hanging it.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            Step(1, 0.001);
        }
        return true;
    }
    // For tests where the expected result is that nothing changes, so there is no condition to
    // wait for. At least 50 turns run, because no request in flight may just mean that none has
    // started yet. After that it goes on until all are finished, with a cap of about 4000 turns.
    void Settle() {
        for (int i = 0; i < 50 || engine::WebRequest::InFlight() > 0; ++i) {
            if (i > 4000) break;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            Step(1, 0.001);
        }
    }
    GameServer server;
};

TEST_F(AssetBundleManagerTest, TheBillboardComesFromTheServerAndFromTheCacheWhenItCannotBeReached) {
    const AssetBundle billboard = Bundle("billboards", {PictureAsset("poster", 0xff0000ff)});
    Publish(billboard, true);
    AssetBundleManager* loader = StartLoader();
    EXPECT_EQ(loader->manifestPath, URLManager::billboardAssetBundleUrl() + "AssetBundles");
    std::shared_ptr<Picture> applied;
    // Set after the loader is created but before the first step, which is early enough because the
    // picture arrives in a later frame.
    AssetBundleManager::port().setMaterialTexture = [&](const std::string& property,
                                                        const std::shared_ptr<Picture>& p) {
        EXPECT_EQ(property, "_MainTex");
        applied = p;
    };
    ASSERT_TRUE(RunUntil([&] { return loader->billboardsTexture != nullptr; }));
    EXPECT_EQ(applied, loader->billboardsTexture);
    EXPECT_EQ(applied->width, 4);
    EXPECT_EQ(applied->pixels[0], 0xff);
    EXPECT_EQ(StaticValues::assetBundleHash, billboard.hash);
    EXPECT_EQ(Stored("m19"), billboard.hash);
    EXPECT_EQ(server.gets(std::string(kFolder) + "billboard/other.quor"), 0);  // the first only

    // Next run, the server is gone: the hash read back picks the cached copy.
    server.Stop();
    // The order matters: the restart drops the state in memory, the database is opened again, and
    // LoadData then reads back the hash that the first run stored. Without that hash the loader
    // could not name the cached copy.
    Restart();
    ExecDbQuery::Init();
    StaticValues::LoadData();
    StaticValues::IOcompleted = true;
    EXPECT_EQ(StaticValues::assetBundleHash, billboard.hash);
    loader = StartLoader();
    ASSERT_TRUE(RunUntil([&] { return loader->billboardsTexture != nullptr; }));
    EXPECT_EQ(loader->billboardsTexture->pixels[0], 0xff);
}

// Two cases in which the texture must stay as it is: no usable hash with the server gone, and a
// bundle that arrives whole but does not begin with a picture.
TEST_F(AssetBundleManagerTest, NothingHappensWithoutAStoredHashAndANonPictureKeepsThePicture) {
    server.Stop();
    StaticValues::assetBundleHash = "none";
    AssetBundleManager* loader = StartLoader();
    Settle();
    EXPECT_EQ(loader->billboardsTexture, nullptr);

    // A bundle whose first asset is a text: the billboard keeps its picture.
    ASSERT_TRUE(server.Start());
    engine::Settings::Set("server.host", server.host());
    // The second asset is a proper picture on purpose. Keeping the old texture shows that the
    // loader judges the first asset and does not search on.
    const AssetBundle odd = Bundle("odd", {{"readme", "text", "not a picture"},
                                           PictureAsset("poster", 0x00ff00ff)});
    const std::string path = Publish(odd);
    // The loader builds its addresses from the host when it wakes, so it has to wake again after
    // the setting changes.
    loader->Awake();  // the new host
    auto kept = Picture::Solid(1, 1, 0x0000ffff, "kept");
    loader->billboardsTexture = kept;
    loader->StartCoroutine(loader->LoadFromCashOrDownloadBillboard(path, odd.hash));
    Settle();
    EXPECT_EQ(loader->billboardsTexture, kept);
    EXPECT_TRUE(Logged("is not a picture; the billboard keeps its picture"));
}

// SetBillboardsTexture keeps asking the port and holds the picture back while the race display is
// up. Five frames change nothing, and one frame after the answer turns false the texture is set.
TEST_F(AssetBundleManagerTest, APictureWaitsForTheRaceDisplayToGo) {
    bool raceUp = true;
    AssetBundleManager::port().raceDisplayUp = [&] { return raceUp; };
    auto* loader = StartLoader();
    auto picture = Picture::Solid(2, 2, 0xffffffff, "p");
    loader->StartCoroutine(loader->SetBillboardsTexture(picture));
    Step(5);
    EXPECT_EQ(loader->billboardsTexture, nullptr);
    raceUp = false;
    Step();
    EXPECT_EQ(loader->billboardsTexture, picture);
}

// Takes over the server and the waiting helpers but calls the cache itself, without a loader.
class AssetBundleCacheTest : public AssetBundleManagerTest {};

TEST_F(AssetBundleCacheTest, ADamagedCachedCopyIsDeletedAndFetchedAgainNeverLoaded) {
    const AssetBundle billboard = Bundle("billboards", {PictureAsset("poster", 0x112233ff)});
    const std::string path = Publish(billboard);
    const std::string url = server.host() + kFolder + path;
    auto first = AssetBundleCache::LoadFromCacheOrDownload(url, billboard.hash);
    ASSERT_TRUE(RunUntil([&] { return first->isDone(); }));
    ASSERT_EQ(first->error(), "");
    EXPECT_FALSE(first->fromCache());
    ASSERT_TRUE(AssetBundleCache::IsCached(url, billboard.hash));

    // A good cached copy is finished on return, with no step needed, and the server's count stays
    // at 1.
    auto again = AssetBundleCache::LoadFromCacheOrDownload(url, billboard.hash);
    EXPECT_TRUE(again->isDone());
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(server.gets(std::string(kFolder) + path), 1);

    // Flip one byte of the cached picture.
    const std::string file = AssetBundleCache::PathFor(url, billboard.hash);
    {
        // Opened for reading and writing so that the file is not emptied. The length stays the
        // same, so only a check of the contents can notice the change. The block closes the
        // stream, which writes the byte out before the cache reads the file.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-3, std::ios::end);
        f.put('\x7f');
    }
    auto mended = AssetBundleCache::LoadFromCacheOrDownload(url, billboard.hash);
    EXPECT_FALSE(mended->isDone());  // not loaded from the damaged copy
    ASSERT_TRUE(RunUntil([&] { return mended->isDone(); }));
    EXPECT_EQ(mended->error(), "");
    EXPECT_FALSE(mended->fromCache());
    EXPECT_EQ(server.gets(std::string(kFolder) + path), 2);
    EXPECT_TRUE(Logged("fails its check"));
    EXPECT_EQ(mended->assetBundle()->LoadPicture("poster")->pixels[1], 0x22);

    // A server copy of another version is refused and not cached.
    auto wrong = AssetBundleCache::LoadFromCacheOrDownload(url, std::string(32, 'b'));
    ASSERT_TRUE(RunUntil([&] { return wrong->isDone(); }));
    EXPECT_NE(wrong->error(), "");
    EXPECT_FALSE(AssetBundleCache::IsCached(url, std::string(32, 'b')));
}

// Each damaged text differs from a good bundle in one respect, so that one particular check has to
// catch it. The reason given is compared too, which makes these phrases part of what Parse
// promises.
TEST(AssetBundleFormatTest, ABundleReadsBackAndAnythingOffTheFormatIsRefused) {
    AssetBundle b = Bundle("b", {{"a", "text", "hello"}, {"l", "layout", "panel 1 2\n"}});
    const std::string bytes = b.Serialize();
    auto back = AssetBundle::Parse(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->hash, b.hash);
    EXPECT_EQ(back->GetAllAssetNames(), (std::vector<std::string>{"a", "l"}));
    EXPECT_EQ(back->Find("l")->bytes, "panel 1 2\n");
    EXPECT_EQ(back->LoadPicture("a"), nullptr);  // a text is no picture

    struct Case {
        std::string bytes, why;
    };
    std::string truncated = bytes.substr(0, bytes.size() - 1);
    std::string flipped = bytes;
    // Changes one bit and keeps the length, so the size check passes and the content hash has to
    // refuse it.
    flipped[flipped.size() - 2] ^= 1;
    std::string script = bytes;
    // Both words are ten characters long, so only the asset's kind changes.
    script.replace(script.find("asset text"), 10, "asset code");
    std::string badHash = bytes;
    badHash.replace(badHash.find("hash ") + 5, 2, "zz");
    const Case cases[] = {
        {"", "not a bundle"},
        {"PK\x03\x04 something", "not a bundle"},
        {truncated, "do not match"},
        {bytes + "x", "do not match"},
        {flipped, "damaged"},
        {script, "unknown kind"},
        {badHash, "no version hash"},
        {"KVBUNDLE 1\nname b\nhash " + std::string(32, '0') + "\nasset text 5", "without its end"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(AssetBundle::Parse(c.bytes, &why), nullptr) << c.why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // The path contains a space, which shows that the manifest does not split its entries at
    // spaces.
    AssetBundle m = AssetBundle::MakeManifest("AssetBundles", {{"x y.quor", b.hash}});
    auto manifest = AssetBundle::Parse(m.Serialize())->LoadManifest();
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->GetAllAssetBundles(), std::vector<std::string>{"x y.quor"});
    EXPECT_EQ(manifest->GetAssetBundleHash("x y.quor"), b.hash);
}
