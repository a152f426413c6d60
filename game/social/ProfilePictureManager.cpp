/*
 * Lays the avatars out as pages of a scroller and stores the one the player confirms. An avatar's
 * index is shared by its item, its page and the scroller's selectedIndex, and tinting and choosing
 * both rely on that match. LateUpdate follows the scroller, while SelectBtn_Clicked writes the
 * choice to StaticValues and refills the open profile.
 */
#include "game/social/ProfilePictureManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/social/ProfileMenu.h"
#include "game/social/ProfilePictureItem.h"
#include "game/ui/HorizontalScrollSnap.h"

void ProfilePictureManager::Start() {
    items.clear();
    engine::RectTransform* templ =
        profilePictureItemPrefab ? profilePictureItemPrefab->GetComponent<engine::RectTransform>() : nullptr;
    const float w = templ ? templ->sizeDelta.x : 100;
    // The pitch is the item's width plus a fifth: a width of 100 gives 120, and content 60 pitches
    // or 7200 wide.
    const float c = 1.2f * w;
    if (content) content->sizeDelta = {c * 60, content->sizeDelta.y};
    lastSelectedIndex = -1;
    const int n = static_cast<int>(profilePictures.size());
    if (scroller) {
        // Screens restarts at 0 because the loop counts up one page for each avatar it offers.
        scroller->Screens = 0;
        scroller->StartingScreen = n / 2;
    }
    selectedIndex = 0;
    float x = -c * static_cast<float>(n) / 2;
    int k = 0;
    for (const auto& picture : profilePictures) {
        // Skipped entries advance neither k nor x, so the indexes stay consecutive and the row has
        // no gaps.
        if (!picture || picture->name == "none") continue;
        if (scroller) scroller->Screens += 1;
        if (picture->name == StaticValues::profilePictureName) {
            if (scroller) {
                // StartingScreen is one more than the item's index, while selectedIndex is the
                // index itself.
                scroller->StartingScreen = k + 1;
                scroller->selectedIndex = k;
            }
            selectedIndex = k;
        }
        if (profilePictureItemPrefab && content) {
            engine::GameObject* go = engine::Instantiate(profilePictureItemPrefab.get());
            go->transform().SetParent(&content->transform(), false);
            go->transform().localScale = {1, 1, 1};
            go->SetActive(true);
            // With width 100 and five avatars, x starts at -300 and the first item sits at -300 +
            // 50 + 30 = -220, the next at -100.
            if (auto* rt = go->GetComponent<engine::RectTransform>())
                rt->anchoredPosition = {x + w * 0.5f + c * 0.25f, 0};
            if (auto* item = go->GetComponent<ProfilePictureItem>()) {
                item->index = k;
                if (item->image) item->image->sprite = picture;
                items.emplace_back(item);
            }
        }
        x += c;
        ++k;
    }
    // Comes last, once the page count, the starting page and the items are in place.
    if (scroller) scroller->StartExecute();
}

int ProfilePictureManager::ScrollerIndex() const { return scroller ? scroller->selectedIndex : selectedIndex; }

void ProfilePictureManager::LateUpdate() {
    const int now = ScrollerIndex();
    // Recolours just when the index changes; the initial -1 differs from a real index, so the
    // first frame tints the row.
    if (now == lastSelectedIndex) return;
    lastSelectedIndex = now;
    for (auto& item : items)
        if (item && item->image) item->image->color = item->index == now ? selectedColor : diselectedColor;
}

std::string ProfilePictureManager::GetSelectedPictureName() const {
    const int now = ScrollerIndex();
    for (const auto& item : items)
        if (item && item->index == now && item->image && item->image->sprite) return item->image->sprite->name;
    return "";
}

void ProfilePictureManager::SelectBtn_Clicked() {
    const std::string name = GetSelectedPictureName();
    // With no avatar at the index, nothing is stored and the picker stays open.
    if (name.empty()) return;
    StaticValues::profilePictureName = name;
    StaticValues::UpdateData(StoredKeys::profilePictureName, name);
    if (profilePictureMenu) profilePictureMenu->SetActive(false);
    if (ProfileMenu* menu = ProfileMenu::instance().get()) menu->SetMenu();
}
