#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class Car;

// The garage banner: the maker's logo and the name of the car on show.
class GraffitiMenu : public engine::Behaviour {
    ENGINE_COMPONENT(GraffitiMenu)
public:
    engine::Ref<engine::Animator> carCompanyAnim;
    engine::Ref<engine::Image> carCompanyLogo;
    engine::Ref<engine::Text> carName;

    void Awake() override;
    void OnDestroy() override;
    // The selected car's banner.
    void SetMenu();
    void SetMenu(const Car& c);
    void ShowMenu() {}
    void HideMenu() {}

    // The logo of the first company-logo entry named `company`; none when no entry has it.
    static std::shared_ptr<engine::Sprite> CompanyLogo(const std::string& company);
};
