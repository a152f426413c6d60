#pragma once
#include <string>

// The one table of addresses: the two server endpoints, the package folders, this game's and
// the sibling game's pages in each app market, and the social and support links.
//
// Hosts, pages, package ids and handles are build settings (engine::Settings):
//   server.host                    scheme and host of the game server, e.g. https://host or
//                                  http://127.0.0.1:PORT; with none set every address is ""
//   market.<Market>.<entry>        the market links below, per market name
//   url.<field>                    the social and support links
// The current market is StaticValues::storeName.
class URLManager {
public:
    static std::string baseUrl();
    static std::string clubUrl();
    static std::string billboardAssetBundleUrl();
    static std::string clubAssetBundleUrl();

    static std::string generalAppReviewUrl();
    static std::string inAppReviewUrl();
    static std::string storePackageName();
    static std::string generalKorvandStoreUrl();
    static std::string inAppKorvandStoreUrl();
    static std::string generalKorvandTrafficStoreUrl();
    static std::string inAppKorvandTrafficStoreUrl();

    static std::string generalTelegramChanelUrl();
    static std::string inAppTelegramChanelUrl();
    static std::string telegramPackageName();
    static std::string generalInstagramChanelUrl();
    static std::string inAppInstagramChanelUrl();
    static std::string instagramPackageName();
    static std::string korvandPackageName();
    static std::string inAppTelegramAdminAccount();
    static std::string generalTelegramAdminAccount();
    static std::string supportMailUrl();

private:
    static std::string Host();
    static std::string OnServer(const std::string& path);
    // The market's entry when the market has one, else "".
    static std::string MarketLink(const std::string& entry);
};
