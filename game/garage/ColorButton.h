#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/GameContext.h"
#include "game/ui/HorizontalScrollSnap.h"

class ColorSwatchMenu;

// One colour swatch of a colour carousel (a row of the colour table): when the carousel
// brings it to the middle its colour is applied at once to the body, the windows, the browsed
// rim, spoiler or decal, or previewed on the interior.
class ColorButton : public engine::Behaviour {
    ENGINE_COMPONENT(ColorButton)
public:
    enum class ColorButtonType {
        Rim = 0,
        Spoiler = 1,
        window = 2,
        Body = 3,
        Decal = 4,
        Intrior = 5
    };

    ColorButtonType colorButtonType = ColorButtonType::Body;
    float r = 255, g = 255, b = 255;  // 0..255
    float matcap = 1;
    float reflectionAmount = 0.2f;
    int id = 0;
    int positionIndex = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<HorizontalScrollSnap> hss;
    engine::Ref<engine::Animator> colorButtonAnim;
    int currentIndex = 0;
    int lastIndex = 20;
    std::string shaderName;
    // The screen that built the swatch.
    engine::Ref<ColorSwatchMenu> menu;

    void Start() override;
    void Update() override;
    void SetHSSIndex();
    void SetStockSelected() { currentIndex = lastIndex = -1; }

    // Colour choices since the swatches last started: the first (the colour already on the
    // car) plays no sound.
    struct State {
        int n = 0;
    };
    static State& state() { return GameContext::Current().State<State>(); }

private:
    void ChooseColor();
};
