/*
 * Turns the layout text of a published bundle into a tree of UI objects, in two passes. Read
 * parses the lines and checks each against the bundle's assets, stopping at the first broken rule
 * with a reason. Build calls Read first and creates objects only from a layout that passed, so it
 * can look up parents, pictures and texts without testing them again. A new kind of element
 * therefore needs its word count and checks in Read as well as its branch in Build.
 */
#include "game/social/ClubEventPageLoader.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/core/TextSplit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/ValueText.h"
#include "game/social/ClubEventLogin.h"
#include "game/ui/PersianText.h"

namespace {

using Layout = ClubEventPageLoader::Layout;
using Element = ClubEventPageLoader::Element;

// Element names are 1 to 64 characters long: letters, digits, "_", "-" and ".".
bool IsName(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

// Both bounds are inclusive, and `out` is written only when the number is finite and in range.
bool Number(const std::string& s, float lo, float hi, float& out) {
    auto v = ValueText::ParseFloat(s);
    if (!v || !std::isfinite(*v) || *v < lo || *v > hi) return false;
    out = *v;
    return true;
}

// Reads "#rrggbbaa" in either letter case into four parts from 0 to 1: "#ff8000ff" gives 1,
// 128/255 (about 0.5), 0 and 1. A bad digit late in the text leaves the earlier parts written, so
// callers must drop `out` on false.
bool Colour(const std::string& s, float out[4]) {
    if (s.size() != 9 || s[0] != '#') return false;
    for (int i = 0; i < 4; ++i) {
        int v = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = s[1 + 2 * i + k];
            int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        out[i] = v / 255.0f;
    }
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

engine::Color ToColor(const float c[4]) { return engine::Color{c[0], c[1], c[2], c[3]}; }

}  // namespace

std::shared_ptr<Layout> ClubEventPageLoader::Read(const engine::AssetBundle& page, std::string* why) {
    auto refuse = [why](const std::string& reason) -> std::shared_ptr<Layout> {
        if (why) *why = reason;
        return nullptr;
    };
    const engine::AssetBundle::Asset* layoutAsset = nullptr;
    // The search goes on after the first hit, because a second layout refuses the page.
    for (const auto& a : page.assets)
        if (a.kind == "layout") {
            if (layoutAsset) return refuse("the page holds two layouts");
            layoutAsset = &a;
        }
    if (!layoutAsset) return refuse("the page holds no layout");
    auto layout = std::make_shared<Layout>();
    std::set<std::string> names;
    bool sawPage = false;
    int lineNo = 0;
    for (std::string line : engine::SplitText(layoutAsset->bytes, '\n')) {
        ++lineNo;
        // Lines may end in "\r\n"; the split leaves the "\r" behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string at = "line " + std::to_string(lineNo) + ": ";
        if (w[0] == "page") {
            // The size and colour are set once, by a line of exactly four words.
            if (sawPage || w.size() != 4) return refuse(at + "a second or malformed page line");
            if (!Number(w[1], 1, kMaxExtent, layout->width) || !Number(w[2], 1, kMaxExtent, layout->height) ||
                !Colour(w[3], layout->color))
                return refuse(at + "the page's size or colour does not read");
            sawPage = true;
            // Makes "page" a valid parent for the elements that follow.
            names.insert("page");
            continue;
        }
        // Handled ahead of the page check, so an event line may stand before the page line. When
        // there are several, the last one decides.
        if (w[0] == "event") {
            if (w.size() != 2 || (w[1] != "running" && w[1] != "none")) return refuse(at + "malformed event line");
            layout->noEvent = w[1] == "none";
            continue;
        }
        if (!sawPage) return refuse(at + "an element before the page line");
        // The fewest and most words of a line, its keyword included. Only a button has a choice: 9
        // words without a caption, 10 with one. The later w[7], w[8] and w[9] rely on this check.
        static const std::map<std::string, std::pair<size_t, size_t>> kWords = {
            {"panel", {8, 8}}, {"image", {8, 8}}, {"text", {10, 10}}, {"countdown", {9, 9}}, {"button", {9, 10}}};
        auto kind = kWords.find(w[0]);
        if (kind == kWords.end()) return refuse(at + "an unknown element \"" + w[0] + "\"");
        if (w.size() < kind->second.first || w.size() > kind->second.second)
            return refuse(at + "a " + w[0] + " with the wrong number of words");
        // Tested before the element is added: 200 elements pass and the 201st refuses the layout.
        if (layout->elements.size() >= kMaxElements) return refuse("too many elements");
        Element e;
        e.kind = w[0];
        e.name = w[1];
        e.parent = w[2];
        if (!IsName(e.name) || e.name == "page" || names.count(e.name))
            return refuse(at + "a bad or repeated element name");
        // Only names from earlier lines are known here, so an element cannot be its own parent, no
        // cycle can form, and Build finds each parent already made.
        if (!names.count(e.parent)) return refuse(at + "a parent that comes later or not at all");
        // Positions may be negative, while sizes run from 0 to kMaxExtent.
        if (!Number(w[3], -kMaxExtent, kMaxExtent, e.x) || !Number(w[4], -kMaxExtent, kMaxExtent, e.y) ||
            !Number(w[5], 0, kMaxExtent, e.w) || !Number(w[6], 0, kMaxExtent, e.h))
            return refuse(at + "a position or size out of range");
        if (e.kind == "panel" && !Colour(w[7], e.color)) return refuse(at + "a colour that does not read");
        if (e.kind == "image") {
            e.asset = w[7];
            const auto* a = page.Find(e.asset);
            // The picture is loaded once here just to prove that it can be; Build loads it again
            // for the sprite and does not test the result.
            if (!a || a->kind != "picture" || !page.LoadPicture(e.asset))
                return refuse(at + "a picture the page does not hold");
        }
        if (e.kind == "text" || e.kind == "countdown") {
            float size = 0;
            if (!Number(w[7], 8, 120, size) || !Colour(w[8], e.color))
                return refuse(at + "a font size or colour that does not read");
            // A fractional size is cut, not rounded: 26.7 becomes 26.
            e.fontSize = static_cast<int>(size);
        }
        if (e.kind == "text") {
            e.asset = w[9];
            const auto* a = page.Find(e.asset);
            // Build dereferences the result of Find for this asset, which holds only because of
            // this check.
            if (!a || a->kind != "text") return refuse(at + "a text the page does not hold");
        }
        if (e.kind == "button") {
            if (!Colour(w[7], e.color)) return refuse(at + "a colour that does not read");
            e.action = w[8];
            if (e.action != "login") return refuse(at + "an unknown action \"" + e.action + "\"");
            // Without a tenth word `asset` stays empty, which is how Build knows that the button
            // has no caption.
            if (w.size() == 10) {
                e.asset = w[9];
                const auto* a = page.Find(e.asset);
                if (!a || a->kind != "text") return refuse(at + "a caption the page does not hold");
            }
        }
        // Added only after every check of the line, so later lines can refer to complete elements
        // alone.
        names.insert(e.name);
        layout->elements.push_back(std::move(e));
    }
    // Reached without a page line when the layout holds only blank, comment or event lines.
    if (!sawPage) return refuse("the layout has no page line");
    return layout;
}

engine::GameObject* ClubEventPageLoader::Build(const engine::AssetBundle& page, engine::GameObject* parent) {
    std::string why;
    // The whole layout is read before the first object is created, so a refused page leaves
    // nothing half-built under `parent`.
    auto layout = Read(page, &why);
    if (!layout) {
        engine::Debug::LogWarning("club event page: the layout is refused: " + why);
        return nullptr;
    }
    using engine::GameObject;
    GameObject* root = GameObject::Create(page.name.empty() ? "ClubEventPage" : page.name, parent);
    auto* rect = engine::RectTransform::Of(root);
    rect->sizeDelta = {layout->width, layout->height};
    rect->anchoredPosition = {0, 0};
    root->AddComponent<engine::Image>()->color = ToColor(layout->color);
    auto* login = root->AddComponent<ClubEventLogin>();
    login->noEvent = layout->noEvent;
    // Maps names to their objects. It starts with the root, and each element is entered once
    // created, so the parent-first order of the layout makes every lookup below succeed.
    std::map<std::string, GameObject*> made{{"page", root}};
    for (const Element& e : layout->elements) {
        GameObject* go = GameObject::Create(e.name, made[e.parent]);
        auto* r = engine::RectTransform::Of(go);
        r->sizeDelta = {e.w, e.h};
        r->anchoredPosition = {e.x, e.y};
        made[e.name] = go;
        if (e.kind == "panel") {
            go->AddComponent<engine::Image>()->color = ToColor(e.color);
        } else if (e.kind == "image") {
            go->AddComponent<engine::Image>()->sprite = engine::Sprite::Create(page.LoadPicture(e.asset));
        } else if (e.kind == "text") {
            // The page's texts are Persian: shaped and laid out right to left.
            auto* t = go->AddComponent<PersianText>();
            t->color = ToColor(e.color);
            t->fontSize = e.fontSize;
            t->alignment = engine::TextAnchor::MiddleCenter;
            t->raycastTarget = false;
            t->persianText = page.Find(e.asset)->bytes;
            t->OnValidate();
        } else if (e.kind == "countdown") {
            auto* t = go->AddComponent<engine::Text>();
            t->color = ToColor(e.color);
            t->fontSize = e.fontSize;
            t->alignment = engine::TextAnchor::MiddleCenter;
            t->raycastTarget = false;
            // Links the text to the root's ClubEventLogin, whose Update writes the time into it.
            // The text stays as created until then.
            login->txtRemainTime = t;
        } else if (e.kind == "button") {
            auto* image = go->AddComponent<engine::Image>();
            image->color = ToColor(e.color);
            auto* b = go->AddComponent<engine::Button>();
            b->targetGraphic = image;
            // The listener holds a Ref and tests it at the click, so a click with no target left
            // does nothing.
            engine::Ref<ClubEventLogin> target = login;
            b->onClick.AddListener([target] {
                if (target) target->btnLogin_Click();
            });
            if (!e.asset.empty()) {
                // The caption is a child with the button's own size, so its centred text sits in
                // the middle of the button. It takes no raycasts, leaving presses to the button's
                // image.
                GameObject* caption = GameObject::Create("Text", go);
                engine::RectTransform::Of(caption)->sizeDelta = {e.w, e.h};
                auto* t = caption->AddComponent<PersianText>();
                t->color = {0.1f, 0.08f, 0.05f, 1};
                t->fontSize = 26;
                t->alignment = engine::TextAnchor::MiddleCenter;
                t->raycastTarget = false;
                t->persianText = page.Find(e.asset)->bytes;
                t->OnValidate();
            }
        }
    }
    return root;
}
