// The club-event page the server publishes: fetched by the manifest's name and hash, cached by
// hash, refused when it is too large, not the version named, named as a path or laid out
// wrongly; its layout turned into objects, and its count-down.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/AssetBundleCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/ClubAssetBundleManager.h"
#include "game/social/ClubEventLogin.h"
#include "game/social/ClubEventPageLoader.h"
#include "game/ui/PersianText.h"
#include "tests/game/net/NetFixture.h"
#include "tests/support/ClubEventServer.h"

namespace {

using engine::AssetBundle;

// The tests run the real ClubAssetBundleManager on a host object and steer it only through what
// `events` puts on the loopback server. A test therefore changes the published files first and
// calls Fetch() afterwards.
class ClubEventPageTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        host = engine::GameObject::Create("EventTab");
        pages = host->AddComponent<ClubAssetBundleManager>();
    }
    // One fetch of the page; the reply.
    NetResponse<ClubAssetResponse> Fetch() {
        // The load is a coroutine that reports through a callback. Fetch() turns it into a plain
        // call by pumping the loop until the callback has filled these two locals, which it holds
        // by reference.
        bool done = false;
        NetResponse<ClubAssetResponse> reply;
        pages->StartCoroutine(pages->LoadClubEventLoginPage([&](const NetResponse<ClubAssetResponse>& r) {
            reply = r;
            done = true;
        }));
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return reply;
    }
    // The same path serves two purposes: files are placed under it and requests are counted by it.
    // No separator is added, so kBundleFolder has to bring its own.
    static std::string PagePath(const std::string& name) { return std::string(ClubEventServer::kBundleFolder) + name; }

    engine::GameObject* host = nullptr;
    ClubAssetBundleManager* pages = nullptr;
    ClubEventServer events{server};
};

TEST_F(ClubEventPageTest, ThePublishedPageIsFetchedOnceAndThenServedFromTheCache) {
    const AssetBundle page = ClubEventServer::OwnPage();
    events.PublishPage(page);
    auto first = Fetch();
    ASSERT_TRUE(first.Successful) << first.Message();
    ASSERT_TRUE(first.Body.gameObject);
    EXPECT_EQ(first.Body.eventHash, page.hash);
    auto second = Fetch();
    ASSERT_TRUE(second.Successful);
    EXPECT_EQ(second.Body.eventHash, page.hash);
    // Two fetches but one download: the second found the hash named by the manifest already in the
    // cache.
    EXPECT_EQ(server.gets(PagePath("clubevent_page")), 1);
    EXPECT_EQ(server.gets(PagePath("AssetBundles")), 2);  // the manifest is read every time

    // A new version under the same name is fetched again.
    AssetBundle next = page;
    next.assets[2].bytes = "مسابقه جمعه";
    // The name stays the same, so the hash is all that tells the versions apart. It has to be
    // computed again after the edit, or the manifest would still point at the cached page.
    next.hash = AssetBundle::ContentHash(next.assets);
    events.PublishPage(next);
    auto third = Fetch();
    ASSERT_TRUE(third.Successful);
    EXPECT_EQ(third.Body.eventHash, next.hash);
    // The server's count runs on from the first part of the test: one download of the old version
    // plus one of the new.
    EXPECT_EQ(server.gets(PagePath("clubevent_page")), 2);
}

// The two outcomes must stay distinct for the caller. A manifest without a page is a success with
// an empty gameObject, while a manifest that cannot be read as a bundle is a failure.
TEST_F(ClubEventPageTest, NoPageNamedIsNoEventAndAnUnreachableFolderIsAnError) {
    events.PublishNoPage();
    auto none = Fetch();
    EXPECT_TRUE(none.Successful);
    EXPECT_FALSE(none.Body.gameObject);
    server.ServeFile(PagePath("AssetBundles"), "not a bundle");
    EXPECT_FALSE(Fetch().Successful);
}

TEST_F(ClubEventPageTest, APageIsRefusedWhenTooLargeNotTheNamedVersionOrNamedAsAPath) {
    AssetBundle big = ClubEventServer::OwnPage();
    // The padding alone is as long as the limit, so together with the page's own assets the bundle
    // goes past it. The hash is renewed below to leave the size as the only reason for a refusal.
    big.assets.push_back({"padding", "text", std::string(ClubAssetBundleManager::kMaxPageBytes, 'x')});
    big.hash = AssetBundle::ContentHash(big.assets);
    events.PublishPage(big);
    auto tooBig = Fetch();
    EXPECT_FALSE(tooBig.Successful);
    // The message is checked too, because a refusal for some other reason would also leave
    // Successful false.
    EXPECT_NE(tooBig.Message().find("too large"), std::string::npos) << tooBig.Message();

    // The manifest names one version, the folder holds another.
    AssetBundle page = ClubEventServer::OwnPage();
    AssetBundle other = page;
    other.assets[2].bytes = "another";
    other.hash = AssetBundle::ContentHash(other.assets);
    // Both files are well formed by themselves: the manifest carries the hash of `page`, while the
    // bundle served under that name carries the hash of `other`. Only comparing the two reveals
    // the mismatch.
    server.ServeFile(PagePath("AssetBundles"),
                     AssetBundle::MakeManifest("AssetBundles", {{"clubevent_page", page.hash}}).Serialize());
    server.ServeFile(PagePath("clubevent_page"), other.Serialize());
    EXPECT_FALSE(Fetch().Successful);
    // A refused bundle must not stay in the cache under the promised hash, since a later fetch
    // would then serve the wrong content without asking the server.
    EXPECT_FALSE(engine::AssetBundleCache::IsCached(pages->PageUrl("clubevent_page"), page.hash));

    // A name is a name: nothing is fetched for one that reaches elsewhere.
    const int before = server.gets(PagePath("clubevent_page"));
    // The names try a step up, a subfolder, a leading dot, a scheme with a query, a fragment and
    // percent-encoded dots.
    for (const char* name : {"../billboards/x", "a/b", ".hidden", "http:x?y", "page#1", "x%2e%2e"}) {
        server.ServeFile(PagePath("AssetBundles"), AssetBundle::MakeManifest("AssetBundles", {{name, page.hash}}).Serialize());
        EXPECT_FALSE(Fetch().Successful) << name;
    }
    EXPECT_EQ(server.gets(PagePath("clubevent_page")), before);
    // The counterpart to the refused names: an underscore, a hyphen, digits and a dot inside the
    // name are allowed.
    EXPECT_TRUE(ClubAssetBundleManager::IsPageName("clubevent_page-2.v1"));
}

TEST_F(ClubEventPageTest, TheLayoutIsBuiltIntoThePageWithItsCountDownAndEnterButton) {
    const AssetBundle page = ClubEventServer::OwnPage();
    // Build() is called directly on a bundle in memory, so neither the manifest nor the cache
    // plays a part here.
    engine::GameObject* built = ClubEventPageLoader::Build(page, host);
    ASSERT_NE(built, nullptr);
    auto* login = built->GetComponent<ClubEventLogin>();
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->noEvent);
    ASSERT_TRUE(login->txtRemainTime);
    engine::GameObject* title = engine::GameObject::Find("Title");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->GetComponent<PersianText>(), nullptr);
    EXPECT_EQ(title->GetComponent<PersianText>()->persianText, "مسابقه آخر هفته");
    engine::GameObject* banner = engine::GameObject::Find("Banner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->GetComponent<engine::Image>()->sprite);
    EXPECT_EQ(banner->GetComponent<engine::Image>()->sprite->texture->width, 64);
    EXPECT_NE(engine::GameObject::Find("btnLogin")->GetComponent<engine::Button>(), nullptr);
    // The count-down runs on the trusted clock, and says "finished" at the close.
    auto now = std::chrono::system_clock::now();
    // The clock hook holds `now` by reference, so moving the local variable forward moves the
    // game's time without waiting.
    StaticValues::port().trustedClockNow = [&now] { return now; };
    // 90061 seconds are 25 × 3600 + 60 + 1, which must read 25:01:01. The hours run past 24 and
    // are not turned into days.
    login->SetRemainTime(now + std::chrono::seconds(90061));
    Step(1);
    EXPECT_EQ(login->txtRemainTime->text(), "25:01:01");
    now += std::chrono::seconds(90061);
    // The label changes only when a frame runs, so the clock is moved first and then a step is
    // taken. Exactly zero time left already counts as finished.
    Step(1);
    EXPECT_EQ(login->txtRemainTime->text(), ClubEventLogin::kFinished);
    EXPECT_FALSE(login->inited);
    EXPECT_TRUE(ClubEventPageLoader::Build(ClubEventServer::OwnPage(false), host)->GetComponent<ClubEventLogin>()->noEvent);
}

TEST(ClubEventLayout, ALayoutThatBreaksARuleIsRefusedWhole) {
    AssetBundle page = ClubEventServer::OwnPage();
    const std::string good = page.Find("layout")->bytes;
    // The untouched page has to be readable first; otherwise the refusals below would prove
    // nothing about the layouts.
    ASSERT_TRUE(ClubEventPageLoader::Read(page));
    struct Case {
        std::string layout, why;
    };
    // From the fourth case on, the layouts open with a valid page line and then break one rule.
    // `why` is a fragment expected in the reported reason, which shows that the intended rule
    // refused the layout and not another one.
    const Case cases[] = {
        {"", "no page line"},
        {"panel A page 0 0 10 10 #ffffffff\npage 10 10 #00000000\n", "before the page"},
        {"page 10 10 #00000000\npage 10 10 #00000000\n", "second"},
        {"page 10 10 #00000000\nscript A page 0 0 1 1 run\n", "unknown element"},
        {"page 10 10 #00000000\npanel A B 0 0 1 1 #ffffffff\n", "parent"},
        {"page 10 10 #00000000\npanel A page 0 0 1 1 #ffffffff\npanel A page 0 0 1 1 #ffffffff\n", "repeated"},
        {"page 10 10 #00000000\npanel ../A page 0 0 1 1 #ffffffff\n", "name"},
        {"page 10 10 #00000000\npanel A page 0 0 1e9 1 #ffffffff\n", "out of range"},
        {"page 10 10 #00000000\npanel A page 0 0 1 1 red\n", "colour"},
        {"page 10 10 #00000000\nimage A page 0 0 1 1 title\n", "picture"},
        {"page 10 10 #00000000\ntext A page 0 0 1 1 24 #ffffffff missing\n", "text the page"},
        {"page 10 10 #00000000\nbutton A page 0 0 1 1 #ffffffff open_url\n", "unknown action"},
        {"page 10 10 #00000000\nevent maybe\n", "event line"},
        {"page 10 10 #00000000\ntext A page 0 0 1 1 500 #ffffffff title\n", "font size"},
    };
    for (const Case& c : cases) {
        // This relies on the layout being the first asset of OwnPage(); a changed asset order
        // there would overwrite something else.
        page.assets[0].bytes = c.layout;
        std::string why;
        EXPECT_FALSE(ClubEventPageLoader::Read(page, &why)) << c.layout;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    std::string many = "page 10 10 #00000000\n";
    // The loop includes kMaxElements itself, so it writes one panel more than the limit. The names
    // are numbered to keep the repeated-name rule out of it.
    for (size_t i = 0; i <= ClubEventPageLoader::kMaxElements; ++i)
        many += "panel P" + std::to_string(i) + " page 0 0 1 1 #ffffffff\n";
    page.assets[0].bytes = many;
    EXPECT_FALSE(ClubEventPageLoader::Read(page));
    // The good layout is put back first, so the second asset of type "layout" is the only thing
    // left to refuse.
    page.assets[0].bytes = good;
    page.assets.push_back({"second", "layout", good});
    EXPECT_FALSE(ClubEventPageLoader::Read(page));
}

}  // namespace
