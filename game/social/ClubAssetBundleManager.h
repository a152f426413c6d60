#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/io/AssetBundle.h"
#include "engine/routine/Routine.h"
#include "game/net/NetResponse.h"

// The club-event page's reply: the published page (a bundle of data) and its version hash;
// no page when the server names none.
struct ClubAssetResponse {
    std::shared_ptr<const engine::AssetBundle> gameObject;
    std::string eventHash;
};

// Fetches the club-event page the server publishes: the folder's manifest names the page and
// its version hash; the page comes from the bundle cache under that hash (downloaded only for
// a new hash), and is refused when it is too large, is not the version the manifest names, or
// holds a layout that does not read. The manifest's page name is a name, never a path.
class ClubAssetBundleManager : public engine::Behaviour {
    ENGINE_COMPONENT(ClubAssetBundleManager)
public:
    using Callback = std::function<void(const NetResponse<ClubAssetResponse>&)>;

    std::string assetBundleUrl;
    std::string manifestPath;

    // The largest page accepted, all its assets together.
    static constexpr size_t kMaxPageBytes = 512 * 1024;

    void Awake() override;
    engine::Routine LoadClubEventLoginPage(Callback callback);

    // A page name of the manifest that is a plain name: letters, digits, "_", "-" and ".",
    // not starting with "." (so no folder, no parent folder, no query, no other host).
    static bool IsPageName(const std::string& name);
    // The page's link in the folder.
    std::string PageUrl(const std::string& name) const;
};
