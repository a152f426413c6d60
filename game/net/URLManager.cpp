/*
 * Assembles addresses on demand from build settings, with nothing cached except the table of
 * market entries. Server addresses go through OnServer, which joins the configured host to a fixed
 * path. Market links go through MarketLink, which checks the current store against the table
 * before it reads a setting. Social and support links are read directly, whatever the store. Both
 * the store name and the settings are read again on each call, so an address follows their current
 * values.
 */
#include "game/net/URLManager.h"

#include <map>
#include <set>

#include "engine/app/Settings.h"
#include "game/core/StaticValues.h"

namespace {

bool IsAppStore() { return StaticValues::storeName == "AppStore"; }

// Which markets have which entries; every other pair has no link.
const std::map<std::string, std::set<std::string>>& MarketEntries() {
    // The names here must match the strings the accessors below pass to MarketLink, since an
    // unlisted name yields "" even when its setting exists. Myket has no storePackageName, and
    // AppStore has only the three general pages.
    static const std::map<std::string, std::set<std::string>> table = {
        {"CafeBazaar",
         {"generalAppReviewUrl", "inAppReviewUrl", "storePackageName", "generalKorvandStoreUrl",
          "inAppKorvandStoreUrl", "generalKorvandTrafficStoreUrl", "inAppKorvandTrafficStoreUrl"}},
        {"IranApps",
         {"generalAppReviewUrl", "inAppReviewUrl", "storePackageName", "generalKorvandStoreUrl",
          "inAppKorvandStoreUrl", "generalKorvandTrafficStoreUrl", "inAppKorvandTrafficStoreUrl"}},
        {"Myket",
         {"generalAppReviewUrl", "inAppReviewUrl", "generalKorvandStoreUrl", "inAppKorvandStoreUrl",
          "generalKorvandTrafficStoreUrl", "inAppKorvandTrafficStoreUrl"}},
        {"AppStore", {"generalAppReviewUrl", "generalKorvandStoreUrl", "generalKorvandTrafficStoreUrl"}},
    };
    return table;
}

std::string Link(const std::string& field) { return engine::Settings::Get("url." + field); }

}  // namespace

std::string URLManager::Host() {
    // The paths joined to the host begin with "/", so trailing slashes are cut to avoid a double
    // one. A host ending in "//" loses both, and one made only of slashes becomes empty.
    std::string host = engine::Settings::Get("server.host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

std::string URLManager::OnServer(const std::string& path) {
    const std::string host = Host();
    // Without a host the result is empty rather than a bare path such as "/traffic/v7/clubs.php",
    // so callers can test for emptiness.
    return host.empty() ? std::string() : host + path;
}

std::string URLManager::MarketLink(const std::string& entry) {
    const auto& table = MarketEntries();
    auto market = table.find(StaticValues::storeName);
    // The end test must come first, because `market->second` may be read only for a market that
    // was found. The match is exact: "myket" finds nothing.
    if (market == table.end() || !market->second.count(entry)) return "";
    // For store "Myket" and entry "inAppReviewUrl" the key read is "market.Myket.inAppReviewUrl".
    return engine::Settings::Get("market." + market->first + "." + entry);
}

std::string URLManager::baseUrl() { return OnServer("/traffic/trafficmainnew.php"); }
std::string URLManager::clubUrl() { return OnServer("/traffic/v7/clubs.php"); }
std::string URLManager::billboardAssetBundleUrl() {
    return OnServer(IsAppStore() ? "/traffic/assetbundles/billboards/ios/"
                                 : "/traffic/assetbundles/billboards/android/v2/");
}
std::string URLManager::clubAssetBundleUrl() {
    return OnServer(IsAppStore() ? "/traffic/assetbundles/clubevents/ios/"
                                 : "/traffic/assetbundles/clubevents/android/");
}

std::string URLManager::generalAppReviewUrl() { return MarketLink("generalAppReviewUrl"); }
std::string URLManager::inAppReviewUrl() { return MarketLink("inAppReviewUrl"); }
std::string URLManager::storePackageName() { return MarketLink("storePackageName"); }
std::string URLManager::generalKorvandStoreUrl() { return MarketLink("generalKorvandStoreUrl"); }
std::string URLManager::inAppKorvandStoreUrl() { return MarketLink("inAppKorvandStoreUrl"); }
std::string URLManager::generalKorvandTrafficStoreUrl() { return MarketLink("generalKorvandTrafficStoreUrl"); }
std::string URLManager::inAppKorvandTrafficStoreUrl() { return MarketLink("inAppKorvandTrafficStoreUrl"); }

std::string URLManager::generalTelegramChanelUrl() { return Link("generalTelegramChanelUrl"); }
std::string URLManager::inAppTelegramChanelUrl() { return Link("inAppTelegramChanelUrl"); }
std::string URLManager::telegramPackageName() { return Link("telegramPackageName"); }
std::string URLManager::generalInstagramChanelUrl() { return Link("generalInstagramChanelUrl"); }
std::string URLManager::inAppInstagramChanelUrl() { return Link("inAppInstagramChanelUrl"); }
std::string URLManager::instagramPackageName() { return Link("instagramPackageName"); }
std::string URLManager::korvandPackageName() { return Link("korvandPackageName"); }
std::string URLManager::inAppTelegramAdminAccount() { return Link("inAppTelegramAdminAccount"); }
std::string URLManager::generalTelegramAdminAccount() { return Link("generalTelegramAdminAccount"); }
std::string URLManager::supportMailUrl() { return Link("supportMailUrl"); }
