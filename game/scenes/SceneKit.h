#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Prefabs.h"
#include "game/ui/HorizontalScrollSnap.h"

class BaseBoard;
class PersianText;

namespace engine {
class Animator;
class AnimatorController;
class Text;
}  // namespace engine

// The pieces the menu and window scenes all build the same way: elements on a panel, the
// screen canvas a menu or window stands on, the shade behind a pop-up, scrolling lists,
// picture pickers, tabs that grow when chosen, and animators that run on real time.
class SceneKit {
public:
    // An element of `size` at `position` from its parent's centre.
    static engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                  engine::Vector2 position = {0, 0});
    // An element filled with `color`.
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                   engine::Vector2 position, engine::Color color);
    // A Persian label of `fontSize` in `color`, centred in its box.
    static PersianText* Persian(const std::string& name, engine::GameObject* parent, const std::string& text,
                                engine::Vector2 size, engine::Vector2 position, int fontSize, engine::Color color);
    // A plain label (names, numbers, codes: not shaped), centred in its box.
    static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                               engine::Vector2 position, int fontSize, engine::Color color);

    // Makes `root` a screen canvas over its whole parent, drawn at `order`; a `scaled` one is
    // laid out for 1280 x 720 like the display.
    static void ScreenCanvas(engine::GameObject& root, int order, bool scaled);
    // A screen canvas for a menu or window: it stands above the windows already open when it
    // opens.
    static void WindowCanvas(engine::GameObject& root, int order, bool scaled);
    // A new menu scene's root on a window canvas.
    static engine::GameObject* MenuRoot(const std::string& name, int order, bool scaled);
    // A dark veil of `alpha` over the whole screen behind a pop-up's panel: the presses that
    // land on it go no further.
    static engine::GameObject* Shade(engine::GameObject& root, float alpha);

    // Makes `view` a vertical scrolling list run by `board`, a board component of `view`: its
    // rows stand in a content anchored at the top, `gap` apart and `gap` below the top, copied
    // from the template named `rowTemplate` (none when empty).
    static void ScrollList(BaseBoard& board, engine::GameObject* view, const std::string& rowTemplate, float gap);
    // A new board of the kind `Board` on `view`, made a scrolling list as above.
    template <class Board>
    static Board* List(engine::GameObject* view, const std::string& rowTemplate, float gap) {
        auto* board = view->AddComponent<Board>();
        ScrollList(*board, view, rowTemplate, gap);
        return board;
    }

    // Makes `view` a strip that scrolls sideways a page at a time, its pages in a content
    // `contentHeight` high.
    static HorizontalScrollSnap* PagedStrip(engine::GameObject* view, float contentHeight);
    // A picture picker of the kind `Picker` on a paged strip "Pictures" of `size` at `position`:
    // its pictures are copies of the template named `itemTemplate`, side by side in a content
    // `contentHeight` high.
    template <class Picker>
    static Picker* PicturePicker(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position,
                                 float contentHeight, const std::string& itemTemplate) {
        HorizontalScrollSnap* snap = PagedStrip(Ui("Pictures", parent, size, position), contentHeight);
        auto* picker = snap->gameObject()->AddComponent<Picker>();
        picker->profilePictureItemPrefab = engine::Prefabs::Get(itemTemplate);
        picker->content = snap->ScreensContainer;
        picker->scroller = snap;
        return picker;
    }

    // Runs `controller` on `go` on real time: menus and windows animate while the game's
    // clock stands. Nothing for no object.
    static engine::Animator* Animate(engine::GameObject* go, std::shared_ptr<engine::AnimatorController> controller);

    // A tab's look: "Pressed" (chosen) grows it to `pressedScale`, "Disabled" (another one
    // chosen) rests it at its size.
    static std::shared_ptr<engine::AnimatorController> TabController(const std::string& name, float pressedScale);
};
