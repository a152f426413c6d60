#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/AssetBundle.h"

// The club-event page the server publishes is data, never code: a bundle of pictures, texts
// and one layout. The layout is a text of lines, one element each, in parent-first order:
//
//   page <width> <height> <#rrggbbaa>                 the page's own rectangle and colour
//   event running|none                                 whether an event runs (none: no event)
//   panel <name> <parent> <x> <y> <w> <h> <#rrggbbaa>
//   image <name> <parent> <x> <y> <w> <h> <picture asset>
//   text <name> <parent> <x> <y> <w> <h> <size> <#rrggbbaa> <text asset>
//   countdown <name> <parent> <x> <y> <w> <h> <size> <#rrggbbaa>
//   button <name> <parent> <x> <y> <w> <h> <#rrggbbaa> <action> [<text asset>]
//
// "page" names the root as a parent; the only action is "login" (enter the event). Blank lines
// and lines starting with "#" are skipped. A layout that breaks any rule is refused whole.
class ClubEventPageLoader {
public:
    struct Element {
        std::string kind, name, parent;
        float x = 0, y = 0, w = 0, h = 0;
        int fontSize = 0;
        float color[4] = {1, 1, 1, 1};
        std::string asset, action;
    };
    struct Layout {
        float width = 0, height = 0;
        float color[4] = {0, 0, 0, 0};
        bool noEvent = true;
        std::vector<Element> elements;
    };

    static constexpr size_t kMaxElements = 200;
    static constexpr float kMaxExtent = 4096;

    // The page's layout, read and checked against the bundle's assets; none with the reason.
    static std::shared_ptr<Layout> Read(const engine::AssetBundle& page, std::string* why = nullptr);
    // Builds the page under `parent` (a ClubEventLogin at its root); null when the layout is refused.
    static engine::GameObject* Build(const engine::AssetBundle& page, engine::GameObject* parent);
};
