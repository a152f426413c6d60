#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameContext.h"

class HorizontalScrollSnap;
class ProfilePictureItem;

// The club logo picker: every club picture side by side on a paged scroller, centred on the
// logo asked for, the one under the scroller tinted.
class ClubPictureManager : public engine::Behaviour {
    ENGINE_COMPONENT(ClubPictureManager)
public:
    // The logo the picker opens on (empty: the middle one).
    struct State {
        std::string defaultLogoName;
    };
    static State& state() { return GameContext::Current().State<State>(); }

    engine::Ref<engine::GameObject> profilePictureItemPrefab;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<HorizontalScrollSnap> scroller;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color diselectedColor{0.5f, 0.5f, 0.55f, 1};
    int selectedIndex = 0;
    int lastSelectedIndex = -1;
    std::vector<engine::Ref<ProfilePictureItem>> items;

    void OnEnable() override;
    void LateUpdate() override;
    // The name of the logo under the scroller; "" when there is none.
    std::string GetSelectedPictureName() const;
};
