/*
 * Gives the garage menus setters that tolerate empty references, number formatting, name parsing,
 * the car box and a checked way to open screens. An empty reference is skipped, so a menu may
 * leave parts of its layout unset. The parsers return an empty optional for a name they do not
 * know, which the caller has to handle.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Car.h"
#include "game/core/SceneLoading.h"
#include "game/core/SceneManagerPro.h"
#include "game/garage/GraffitiMenu.h"
#include "game/ui/PersianText.h"

// Small helpers the garage's menus share.
namespace garagelook {

inline void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

inline void SetPersian(const engine::Ref<PersianText>& t, const std::string& text) {
    if (t) t->SetPersianText(text);
}

// Whole numbers with group separators ("N0").
inline std::string N0(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Goes from the right so that earlier positions stay valid: 1234567 gets a comma at 4, then at
    // 1, giving 1,234,567. The test at > 0 keeps 123 free of a leading comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// Accepts exactly "map1" to "map4"; "map3" becomes the enum value 3, so the Map values must keep
// these numbers.
inline std::optional<SceneLoading::Map> ParseMap(const std::string& name) {
    for (int i = 1; i <= 4; ++i)
        if (name == "map" + std::to_string(i)) return static_cast<SceneLoading::Map>(i);
    return std::nullopt;
}

inline std::optional<SceneLoading::Light> ParseLight(const std::string& name) {
    if (name == "day") return SceneLoading::Light::day;
    if (name == "night") return SceneLoading::Light::night;
    return std::nullopt;
}

// The car box of the race set-up menus: maker's logo, name and power.
inline void CarBox(const Car* car, const engine::Ref<engine::Image>& logo, const engine::Ref<engine::Text>& name,
                   const engine::Ref<engine::Text>& power) {
    // Without a car the box keeps what it showed before.
    if (car == nullptr) return;
    if (logo) {
        logo->sprite = GraffitiMenu::CompanyLogo(car->GetCompanyName());
        logo->setEnabled(logo->sprite != nullptr);
    }
    if (name) name->setText(car->GetCarName());
    // Adding a half before the cast rounds to the nearest whole: 149.6 shows as 150.
    if (power) power->setText(std::to_string(static_cast<int>(car->GetCarPower() + 0.5f)));
}

// Opens a screen over the garage; one this build does not hold is refused with a warning.
inline void LoadScreen(const std::string& scene) {
    if (!engine::SceneCatalog::Has(scene)) {
        engine::Debug::LogWarning("garage: the screen \"" + scene + "\" is not in this build");
        return;
    }
    SceneManagerPro::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
}

}  // namespace garagelook
