// The road parts of one race share their meshes: the later parts draw the first part's road and
// roadside, which are exactly what they would have built themselves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/scenes/art/RoadPartBuilder.h"
#include "game/scenes/art/SceneryBuilder.h"
#include "game/scenes/art/SharedMeshes.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Mesh;
using Map = SceneLoading::Map;
using Light = SceneLoading::Light;

namespace {
// Every mesh a part draws, by the path of its object, in the order of the tree.
std::vector<std::pair<std::string, const Mesh*>> Meshes(GameObject* go, const std::string& path = "") {
    std::vector<std::pair<std::string, const Mesh*>> out;
    const std::string here = path + "/" + go->name;
    if (auto* f = go->GetComponent<engine::MeshFilter>(); f && f->sharedMesh) out.push_back({here, f->sharedMesh.get()});
    for (auto* c : go->transform().children()) {
        auto more = Meshes(c->gameObject(), here);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Every object of a part, by its path, in the order of the tree.
std::vector<std::string> Objects(GameObject* go, const std::string& path = "") {
    std::vector<std::string> out{path + "/" + go->name};
    for (auto* c : go->transform().children()) {
        auto more = Objects(c->gameObject(), out.front());
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

GameObject* Part(Map map, Light light, SharedMeshes* shared) {
    auto* part = GameObject::Create("part");
    RoadPartBuilder::Build(map, true, part, shared);
    SceneryBuilder::Build(map, light, part, RoadPartBuilder::kLength, nullptr, shared);
    return part;
}

bool SameData(const Mesh& a, const Mesh& b) {
    if (a.vertices().size() != b.vertices().size() || a.subMeshCount() != b.subMeshCount()) return false;
    for (std::size_t i = 0; i < a.vertices().size(); ++i)
        if (!(a.vertices()[i] == b.vertices()[i]) || !(a.normals()[i] == b.normals()[i])) return false;
    for (int s = 0; s < a.subMeshCount(); ++s)
        if (a.GetTriangles(s) != b.GetTriangles(s)) return false;
    return a.colors().size() == b.colors().size();
}
}  // namespace

class SharedMeshesTest : public EngineFixture {};

TEST_F(SharedMeshesTest, LaterPartsDrawTheFirstPartsMeshesWhichAreWhatTheyWouldHaveBuilt) {
    for (auto [map, light] : {std::pair{Map::map1, Light::day}, {Map::map2, Light::night}, {Map::map4, Light::night}}) {
        SCOPED_TRACE("map " + std::to_string(static_cast<int>(map)));
        SharedMeshes shared;
        GameObject* first = Part(map, light, &shared);
        GameObject* second = Part(map, light, &shared);
        GameObject* alone = Part(map, light, nullptr);
        auto a = Meshes(first), b = Meshes(second), c = Meshes(alone);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(a.size(), c.size());
        ASSERT_GT(a.size(), 10u);
        // The later part makes every object a part makes alone (its street lights too).
        EXPECT_EQ(Objects(second), Objects(alone));
        EXPECT_EQ(Objects(first), Objects(alone));
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].first, b[i].first);
            EXPECT_EQ(a[i].second, b[i].second) << a[i].first << " is drawn from one mesh";
            EXPECT_NE(a[i].second, c[i].second);
            EXPECT_TRUE(SameData(*a[i].second, *c[i].second)) << a[i].first << " is what a part builds alone";
        }
        EXPECT_EQ(second->GetComponentsInChildren<engine::Light>().size(),
                  alone->GetComponentsInChildren<engine::Light>().size());
        for (auto* go : {first, second, alone}) engine::Object::DestroyImmediate(go);
    }
}

TEST_F(SharedMeshesTest, OtherMapsAndLightsBuildTheirOwn) {
    SharedMeshes shared;
    auto forestDay = Meshes(Part(Map::map1, Light::day, &shared));
    const std::size_t kept = shared.size();
    // The forest by night has its own roadside (its road is the same); the mountains have their
    // own road and roadside (the asphalt is the same on every map).
    for (auto [map, light] : {std::pair{Map::map1, Light::night}, {Map::map3, Light::day}}) {
        auto other = Meshes(Part(map, light, &shared));
        for (const auto& [path, mesh] : other)
            for (const auto& [path0, mesh0] : forestDay) {
                const bool sameRoad = map == Map::map1 && path0.find("/Scenery") == std::string::npos;
                if (path0 != "/part/RoadPart/Asphalt" && !sameRoad) EXPECT_NE(mesh, mesh0) << path << " ~ " << path0;
            }
    }
    EXPECT_GT(shared.size(), kept);
}
