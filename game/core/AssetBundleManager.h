#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Picture.h"
#include "game/data/GameContext.h"

// Fetches the billboard picture from the game server as an asset bundle, keeps it in the
// bundle cache under the bundle's version hash, remembers that hash in the game state ("m19")
// so the cached copy serves when the server cannot be reached, and puts the picture on the
// billboard material once no race display is up.
class AssetBundleManager : public engine::Behaviour {
    ENGINE_COMPONENT(AssetBundleManager)
public:
    // The picture the billboard material shows ("_MainTex"); none until one arrives.
    std::shared_ptr<engine::Picture> billboardsTexture;
    std::string assetBundleUrl;
    std::string manifestPath;

    void Awake() override;
    void Start() override;
    engine::Routine StartRoutine();
    engine::Routine LoadFromCashOrDownloadBillboard(std::string billboardsPath, std::string hash);
    engine::Routine SetBillboardsTexture(std::shared_ptr<engine::Picture> texture);

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- services of other parts of the game ---------------------------------------------
        // URLManager.billboardAssetBundleUrl: the folder of the billboard bundles on the server;
        // empty (nothing is fetched) until the server client connects it.
        std::function<std::string()> billboardUrl;

        // Whether a race display is up (IngameMenu.instance); none until the race connects it.
        std::function<bool()> raceDisplayUp;

        // The renderer's billboard material: sets a texture property of it.
        std::function<void(const std::string& property,
                           const std::shared_ptr<engine::Picture>& texture)>
            setMaterialTexture;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
