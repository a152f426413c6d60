/*
 * Builds one item per club logo whenever the picker is enabled, then tints the item whose index
 * the scroller reports. OnEnable fills `items` and sets up the scroller before StartExecute; from
 * then on LateUpdate copies the scroller's index and recolours the items only when it changes.
 * GetSelectedPictureName looks that same index up among the items, so item indices and scroller
 * indices have to agree.
 */
#include "game/social/ClubPictureManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/social/ClubLogos.h"
#include "game/social/ProfilePictureItem.h"
#include "game/ui/HorizontalScrollSnap.h"

void ClubPictureManager::OnEnable() {
    // Each opening lays the logos out afresh.
    items.clear();
    if (content) {
        // The children are gathered before the loop, because destroying them at once would change
        // the list being walked.
        const std::vector<engine::Transform*> old = content->transform().children();
        for (engine::Transform* child : old) engine::Object::DestroyImmediate(child->gameObject());
    }
    const auto& pictures = ClubLogos::state().clubPictures;
    engine::RectTransform* templ =
        profilePictureItemPrefab ? profilePictureItemPrefab->GetComponent<engine::RectTransform>() : nullptr;
    const float w = templ ? templ->sizeDelta.x : 100;
    const float c = 1.2f * w;
    const int n = static_cast<int>(pictures.size());
    if (content) content->sizeDelta = {c * static_cast<float>(n), content->sizeDelta.y};
    // No item has index -1, so the next LateUpdate sees a change and tints the new items even if
    // the selection is 0 again.
    lastSelectedIndex = -1;
    if (scroller) {
        scroller->Screens = 0;
        scroller->selectedIndex = 0;
        scroller->StartingScreen = n / 2;
    }
    int i = 0;
    for (const auto& picture : pictures) {
        if (!picture || picture->name == "none") continue;
        if (scroller) scroller->Screens += 1;
        if (picture->name == state().defaultLogoName) {
            selectedIndex = i;
            if (scroller) {
                scroller->StartingScreen = i + 1;
                scroller->selectedIndex = i;
                scroller->SetTarget(i);
            }
        }
        if (profilePictureItemPrefab && content) {
            engine::GameObject* go = engine::Instantiate(profilePictureItemPrefab.get());
            go->transform().SetParent(&content->transform(), false);
            go->transform().localScale = {1, 1, 1};
            go->SetActive(true);
            // With w = 100 and n = 4 the step c is 120, and indices 0 to 3 stand at x = -160, -40,
            // 80 and 200.
            if (auto* rt = go->GetComponent<engine::RectTransform>())
                rt->anchoredPosition = {-c * static_cast<float>(n) / 2 + static_cast<float>(i) * c + w / 2 + c / 4, 0};
            if (auto* item = go->GetComponent<ProfilePictureItem>()) {
                item->index = i;
                if (item->image) item->image->sprite = picture;
                items.emplace_back(item);
            }
        }
        // Skipped pictures never get here, so the indices run without gaps.
        ++i;
    }
    if (scroller) scroller->StartExecute();
}

void ClubPictureManager::LateUpdate() {
    if (scroller) selectedIndex = scroller->selectedIndex;
    if (selectedIndex == lastSelectedIndex) return;
    lastSelectedIndex = selectedIndex;
    for (auto& item : items)
        if (item && item->image) item->image->color = item->index == selectedIndex ? selectedColor : diselectedColor;
}

std::string ClubPictureManager::GetSelectedPictureName() const {
    // Asks the scroller directly, so the answer does not wait for LateUpdate to copy the index.
    const int now = scroller ? scroller->selectedIndex : selectedIndex;
    for (const auto& item : items)
        if (item && item->index == now && item->image && item->image->sprite) return item->image->sprite->name;
    return "";
}
