#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {
struct Sprite;
}
class HorizontalScrollSnap;
class ProfilePictureItem;

// The avatar picker: the avatars side by side on a paged scroller, the chosen one tinted.
class ProfilePictureManager : public engine::Behaviour {
    ENGINE_COMPONENT(ProfilePictureManager)
public:
    engine::Ref<engine::GameObject> profilePictureItemPrefab;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> profilePictureMenu;
    engine::Ref<HorizontalScrollSnap> scroller;
    // The avatars to offer ("none" among them is skipped).
    std::vector<std::shared_ptr<engine::Sprite>> profilePictures;
    int selectedIndex = 0;
    int lastSelectedIndex = -1;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color diselectedColor{0.55f, 0.55f, 0.6f, 1};

    void Start() override;
    void LateUpdate() override;
    // Takes the avatar under the scroller: stored, the picker closed, the profile refilled.
    void SelectBtn_Clicked();
    // The avatar under the scroller, without storing it (empty when none).
    std::string GetSelectedPictureName() const;

    std::vector<engine::Ref<ProfilePictureItem>> items;

private:
    int ScrollerIndex() const;
};
