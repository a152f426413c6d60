/*
 * Fills the garage banner with the logo and name of the car on show. Awake registers this
 * component in the shared menu state so other code can reach it, and OnDestroy takes it out again.
 * The logo is found by company name in the ResourceManager's list.
 */
#include "game/garage/GraffitiMenu.h"

#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/PersianText.h"

void GraffitiMenu::Awake() { SharedMenuData::state().graffitiMenu = this; }

void GraffitiMenu::OnDestroy() {
    // Cleared only while it still points here, so a banner that registered later is not dropped.
    if (SharedMenuData::state().graffitiMenu.get() == this) SharedMenuData::state().graffitiMenu = nullptr;
}

std::shared_ptr<engine::Sprite> GraffitiMenu::CompanyLogo(const std::string& company) {
    ResourceManager* rm = GameManager::state().resourceManager.get();
    if (rm == nullptr) return nullptr;
    for (const AssetLoader& logo : rm->companyLogos)
        if (logo.name == company) return logo.GetAsset<engine::Sprite>();
    return nullptr;
}

void GraffitiMenu::SetMenu() {
    // Without a selected car the banner keeps its content.
    if (const Car* car = SharedMenuData::GetSelectedCar()) SetMenu(*car);
}

void GraffitiMenu::SetMenu(const Car& c) {
    if (carCompanyLogo) {
        carCompanyLogo->sprite = CompanyLogo(c.GetCompanyName());
        // No logo for the company: an empty logo, not a plain plate.
        carCompanyLogo->setEnabled(carCompanyLogo->sprite != nullptr);
    }
    if (carName) carName->setText(c.GetCarName());
}
