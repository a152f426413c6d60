#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A three-level chain built afresh from the local values of another: its world values have
// never been kept, so they are worked out from scratch.
struct Chain {
    GameObject* top;
    GameObject* mid;
    GameObject* leaf;
    static Chain Make() {
        Chain c;
        c.top = GameObject::Create("top");
        c.mid = GameObject::Create("mid", c.top);
        c.leaf = GameObject::Create("leaf", c.mid);
        return c;
    }
    Chain Fresh() const {
        Chain f = Make();
        for (auto [from, to] : {std::pair{top, f.top}, {mid, f.mid}, {leaf, f.leaf}}) {
            to->transform().localPosition = from->transform().localPosition;
            to->transform().localRotation = from->transform().localRotation;
            to->transform().localScale = from->transform().localScale;
        }
        return f;
    }
};
}  // namespace

class TransformTest : public EngineFixture {};

// The state number moves on with every change anywhere above an object, whether made by a
// setter or by writing a field, and stays when nothing changed; the world place and turn are
// those a chain built afresh from the same local values gives, bit for bit.
TEST_F(TransformTest, TheStateNumberMovesWithEveryChangeAboveTheObject) {
    Chain c = Chain::Make();
    c.top->transform().localPosition = {3, 1, -2};
    c.mid->transform().localRotation = Quaternion::Euler(0, 30, 0);
    c.mid->transform().localScale = {2, 1, 0.5f};
    c.leaf->transform().localPosition = {1, 2, 3};
    GameObject* other = GameObject::Create("other");
    other->transform().localPosition = {-7, 0, 4};
    other->transform().localRotation = Quaternion::Euler(10, 0, 45);

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool moves;  // whether the leaf's state number must move on
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}, false},
        {"the top's field", [&] { c.top->transform().localPosition.x += 5; }, true},
        {"the middle turns", [&] { c.mid->transform().Rotate({0, 15, 0}); }, true},
        {"the middle's scale", [&] { c.mid->transform().localScale.z = 4; }, true},
        {"the same value written again", [&] { c.mid->transform().localScale.z = 4; }, false},
        {"the leaf's own place", [&] { c.leaf->transform().setPosition({9, 9, 9}); }, true},
        {"the top's turn by setter", [&] { c.top->transform().setRotation(Quaternion::Euler(0, -60, 5)); }, true},
        {"a sibling's change", [&] { GameObject::Create("sibling", c.mid)->transform().localPosition = {1, 1, 1}; }, false},
    };
    for (const Change& k : changes) {
        SCOPED_TRACE(k.what);
        // Asked once before the change, as a reader keeping a world value would.
        c.leaf->transform().position();
        c.leaf->transform().rotation();
        const auto before = c.leaf->transform().state();
        k.apply();
        EXPECT_EQ(c.leaf->transform().state() != before, k.moves);
        Chain f = c.Fresh();
        EXPECT_TRUE(SameBits(c.leaf->transform().position(), f.leaf->transform().position()));
        EXPECT_TRUE(SameBits(c.leaf->transform().rotation(), f.leaf->transform().rotation()));
        EXPECT_TRUE(SameBits(c.mid->transform().position(), f.mid->transform().position()));
    }

    // Moved under another parent, with and without keeping its place in the world.
    const Vector3 kept = c.mid->transform().position();
    c.mid->transform().SetParent(&other->transform(), true);
    EXPECT_NEAR((c.mid->transform().position() - kept).magnitude(), 0, 1e-4);
    c.mid->transform().SetParent(&other->transform(), true);
    c.mid->transform().SetParent(nullptr, false);
    EXPECT_TRUE(SameBits(c.mid->transform().position(), c.mid->transform().localPosition));
    c.mid->transform().SetParent(&other->transform(), false);
    const Vector3 leafUnder = c.leaf->transform().position();
    // (TransformPoint keeps nothing: it works the place out from the local values every time.)
    EXPECT_TRUE(SameBits(leafUnder, c.mid->transform().TransformPoint(c.leaf->transform().localPosition)));
    // A copy keeps its local values, not what the original kept.
    GameObject* copy = engine::Instantiate(c.mid, &other->transform());
    copy->transform().localPosition.y += 1;
    EXPECT_TRUE(SameBits(copy->transform().position(),
                         other->transform().TransformPoint(copy->transform().localPosition)));
    EXPECT_NE(copy->transform().state(), c.mid->transform().state());
}

// A renderer's draw matrix follows its object and everything above it.
TEST_F(TransformTest, TheDrawMatrixFollowsTheObjectAndItsParents) {
    Chain c = Chain::Make();
    auto* r = c.leaf->AddComponent<engine::MeshRenderer>();
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { c.top->transform().localPosition = {0, 4, 0}; },
        [&] { c.mid->transform().localRotation = Quaternion::Euler(0, 90, 0); },
        [&] { c.leaf->transform().localScale = {3, 3, 3}; },
        [&] { c.leaf->transform().SetParent(&c.top->transform(), false); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        const engine::Matrix4x4 drawn = r->DrawMatrix();
        const engine::Matrix4x4 fresh = engine::LocalToWorldMatrix(c.leaf->transform());
        EXPECT_TRUE(SameBits(drawn, fresh));
    }
}
