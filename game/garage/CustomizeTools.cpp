/*
 * Gives the customisation screens shared access to the managers, and turns database cells into
 * optional values. Helpers that act on a manager or a UI reference do nothing when it is absent,
 * so callers need no checks of their own, but those that return a pointer can return null. The
 * cell readers build on one another: Clear unscrambles a text, ClearBool and ClearInt parse it,
 * and ColorRow reads its three channels through Clear.
 */
#include "game/garage/CustomizeTools.h"

#include "engine/app/Debug.h"
#include "engine/scene/Prefabs.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "game/data/ValueText.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/TopMenu.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "game/ui/WindowManager.h"

GameSoundController* CustomizeTools::Sounds() { return GameManager::state().soundManager.get(); }

void CustomizeTools::Click1() {
    if (GameSoundController* s = Sounds()) s->PlayClick1();
}

void CustomizeTools::Click2() {
    if (GameSoundController* s = Sounds()) s->PlayClick2();
}

void CustomizeTools::Block(float seconds) {
    if (BlockClickManager* b = GameManager::state().blockClickManager.get())
        b->StartBlockClick_WithTime(seconds);
}

void CustomizeTools::Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void CustomizeTools::SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->setText(text);
}

// Groups the digits without their sign, so no comma can follow the minus: -123456 becomes 123,456
// and then -123,456. The value is widened before negation because the lowest int has no positive
// counterpart in int.
std::string CustomizeTools::N0(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Works from right to left, so an insertion does not shift the places still to come. For
    // 1234567 the commas go in at 4 and then 1, giving 1,234,567; stopping at 0 avoids a leading
    // comma. The position is signed so that it can drop below zero.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

Car* CustomizeTools::SelectedCar() { return SharedMenuData::GetSelectedCar(); }

engine::GameObject* CustomizeTools::SelectedModel() {
    return SharedMenuData::state().selectedCar.get();
}

// Prefers the camera manager's orbit and falls back to the shared one when there is no manager or
// its reference is empty.
CameraRotate* CustomizeTools::Orbit() {
    if (CameraManager* c = Cameras())
        if (CameraRotate* o = c->cameraRotate.get()) return o;
    return SharedMenuData::state().camRotate.get();
}

CameraManager* CustomizeTools::Cameras() { return GameManager::state().cameraManager.get(); }

void CustomizeTools::RefreshTopMenu() {
    if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->SetMenu();
}

void CustomizeTools::Instantiate(const std::string& prefab) {
    if (engine::Prefabs::Has(prefab))
        engine::Prefabs::Instantiate(prefab);
    else
        engine::Debug::LogWarning("customisation: the window \"" + prefab +
                                  "\" is not in this build");
}

void CustomizeTools::QueueWindow(const std::string& prefab) {
    if (!engine::Prefabs::Has(prefab)) {
        engine::Debug::LogWarning("customisation: the window \"" + prefab +
                                  "\" is not in this build");
        return;
    }
    engine::GameObject* window = engine::Prefabs::Instantiate(prefab);
    // Without a window manager the window has still been created, just not queued.
    if (WindowManager* w = GameManager::state().windowManager.get()) w->ShowWindow(window);
}

// Tries the cell as a number first and parses its text only if that conversion throws. A row too
// short for the index gives nothing.
std::optional<int> CustomizeTools::PlainInt(const DbRow& row, std::size_t i) {
    if (i >= row.size()) return std::nullopt;
    try {
        return row[i].ToInt32();
    } catch (const std::exception&) {
        return ValueText::ParseInt(row[i].ToString());
    }
}

// A short row and a text that fails to decrypt look the same to the caller: both give nothing.
std::optional<std::string> CustomizeTools::Clear(const DbRow& row, std::size_t i) {
    if (i >= row.size()) return std::nullopt;
    try {
        return Security::Decrypt(row[i].ToString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<bool> CustomizeTools::ClearBool(const DbRow& row, std::size_t i) {
    auto t = Clear(row, i);
    return t ? ValueText::ParseBool(*t) : std::nullopt;
}

std::optional<int> CustomizeTools::ClearInt(const DbRow& row, std::size_t i) {
    auto t = Clear(row, i);
    return t ? ValueText::ParseInt(*t) : std::nullopt;
}

// Reads red, green and blue from cells 1 to 3. One unreadable cell rejects the whole colour, so a
// caller never gets a half-filled one. Channels keep their stored scale and alpha is 1: cells of
// 255, 128 and 0 give exactly those values, so a caller that needs 0..1 has to divide.
std::optional<engine::Color> CustomizeTools::ColorRow(int colorId) {
    try {
        DbRows rows = ExecDbQuery::GetColorById(colorId);
        if (rows.empty()) return std::nullopt;
        engine::Color c{0, 0, 0, 1};
        for (std::size_t i = 1; i <= 3; ++i) {
            auto t = Clear(rows[0], i);
            auto v = t ? ValueText::ParseFloat(*t) : std::nullopt;
            if (!v) return std::nullopt;
            (i == 1 ? c.r : i == 2 ? c.g : c.b) = *v;
        }
        return c;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("customisation: colour ") + std::to_string(colorId) +
                                  ": " + e.what());
        return std::nullopt;
    }
}
