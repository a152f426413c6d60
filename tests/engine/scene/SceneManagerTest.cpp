/*
 * Checks loading, unloading and replacing scenes, and copying prefabs, against a small catalogue
 * that the fixture registers anew for each test. Every scene builds one root object named after
 * it, so finding that object tells whether the scene is present. Load and async unload requests
 * take effect when the engine steps, which is why most checks follow a Step. Ref handles turn
 * false once their object is destroyed, and the tests use them to see what a scene change removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Its value is set by a prefab's builder and read back from the instance, to show that field
// values are copied too.
class Marker : public Behaviour {
    ENGINE_COMPONENT(Marker)
    int value = 0;
};

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Starts from an empty catalogue, so that First, registered first, gets build index 0.
        SceneCatalog::Clear();
        for (const char* name : {"First", "CarGarage", "TopMenu"})
            SceneCatalog::Register(name, [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
    }
    void TearDown() override {
        SceneCatalog::Clear();
        EngineFixture::TearDown();
    }
};
}  // namespace

TEST_F(SceneManagerTest, LoadSceneIsDoneByTheNextFrame) {
    SceneManager::LoadScene("First");
    // The request alone builds nothing; the root appears during the next frame.
    EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
    Step();
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
}

TEST_F(SceneManagerTest, HeldBackLoadStaysAtPointNineUntilReleased) {
    SceneManager::LoadScene("First");
    Step();
    auto op = SceneManager::LoadSceneAsync("CarGarage");
    ASSERT_TRUE(op);
    // Set before any frame runs, so the load cannot finish first. Ten frames then show that it
    // really waits: progress holds at 0.9 and the old scene stays active.
    op->allowSceneActivation = false;
    Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "CarGarage");
    EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr) << "a single load replaces the scene";
}

TEST_F(SceneManagerTest, AdditiveScenesStackAndUnload) {
    SceneManager::LoadScene("CarGarage");
    Step();
    SceneManager::LoadScene("TopMenu", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was, so objects created now would still go to
    // CarGarage.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "CarGarage");
    Ref<GameObject> top = GameObject::Find("TopMenuRoot");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->scene().name(), "TopMenu");
    auto op = SceneManager::UnloadSceneAsync("TopMenu");
    ASSERT_TRUE(op);
    Step();
    EXPECT_TRUE(op->isDone());
    // The handle was taken while the scene was loaded, so false here means that the root was
    // destroyed with its scene.
    EXPECT_FALSE(top);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("TopMenu").IsValid());
}

TEST_F(SceneManagerTest, PersistentObjectsOutliveSingleLoads) {
    SceneManager::LoadScene("First");
    Step();
    Ref<GameObject> keep = GameObject::Create("GameManager");
    Ref<GameObject> lose = GameObject::Create("Temporary");
    // The only difference between the two objects, which are both made in the scene that the next
    // load replaces.
    Object::DontDestroyOnLoad(keep.get());
    SceneManager::LoadScene("CarGarage");
    Step();
    EXPECT_TRUE(keep);
    EXPECT_FALSE(lose);
}

TEST_F(SceneManagerTest, AwaitingALoadFromARoutine) {
    class Loader : public Behaviour {
        ENGINE_COMPONENT(Loader)
        bool loaded = false;
        Routine Load() {
            // The operation itself can be awaited; the flag below is set only once the load has
            // finished.
            co_await SceneManager::LoadSceneAsync("TopMenu", LoadSceneMode::Additive);
            loaded = true;
        }
    };
    auto* l = GameObject::Create("loader")->AddComponent<Loader>();
    Object::DontDestroyOnLoad(l);
    l->StartCoroutine(l->Load());
    Step(5);
    EXPECT_TRUE(l->loaded);
    EXPECT_NE(GameObject::Find("TopMenuRoot"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedWithALogLine) {
    // The caller gets a null operation, not one that never finishes, so the result has to be
    // checked before use.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Logged("Nowhere"));
}

TEST_F(SceneManagerTest, PrefabsAreCopiedFromATemplateThatStaysQuiet) {
    // The builder fills the template's root, and Body is made as its child so that the copy can be
    // checked for children as well.
    Prefabs::Register("Window", [](GameObject& root) {
        root.AddComponent<Marker>()->value = 7;
        GameObject::Create("Body", &root);
    });
    EXPECT_EQ(GameObject::Find("Window"), nullptr) << "templates are never found";
    GameObject* w = Prefabs::Instantiate("Window");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name, "Window(Clone)");
    EXPECT_EQ(w->GetComponent<Marker>()->value, 7);
    EXPECT_NE(w->transform().Find("Body"), nullptr);
    EXPECT_EQ(GameObject::Find("Window"), nullptr);
    // Removes the registration, so Window is not left behind for later tests.
    Prefabs::Clear();
}

TEST_F(SceneManagerTest, UnloadSceneClosesItAtOnce) {
    SceneManager::LoadScene("CarGarage");
    // Both loads are requested before a single step, and that step completes them in order:
    // CarGarage replaces, TopMenu is added.
    SceneManager::LoadScene("TopMenu", LoadSceneMode::Additive);
    Step();
    std::string closed;
    SceneManager::AddSceneUnloaded([&closed](Scene s) { closed = s.name(); });
    Ref<GameObject> top = GameObject::Find("TopMenuRoot");
    ASSERT_TRUE(top);
    // Left unstepped on purpose: the immediate unload below overtakes it and must also complete
    // this operation.
    auto pending = SceneManager::UnloadSceneAsync("TopMenu");
    EXPECT_TRUE(SceneManager::UnloadScene("TopMenu"));
    EXPECT_FALSE(top) << "its objects are gone before the call returns";
    EXPECT_EQ(closed, "TopMenu");
    EXPECT_FALSE(SceneManager::GetSceneByName("TopMenu").IsValid());
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->isDone()) << "an unload already asked for is done by it";
    // A scene that is already gone gives false, just like a name that was never registered.
    EXPECT_FALSE(SceneManager::UnloadScene("TopMenu"));
    EXPECT_FALSE(SceneManager::UnloadScene("Nowhere"));
    // Runs a frame after the overtaken unload, to see that the remaining scene is still the active
    // one.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "CarGarage");
}

TEST_F(SceneManagerTest, MovedObjectsGoWithTheirNewScene) {
    SceneManager::LoadScene("CarGarage");
    SceneManager::LoadScene("TopMenu", LoadSceneMode::Additive);
    Step();
    Ref<GameObject> car = GameObject::Create("Car");  // made in the active scene
    Ref<GameObject> wheel = GameObject::Create("Wheel", car.get());
    Ref<GameObject> manager = GameObject::Create("Manager");
    // Wheel has a parent, so it is refused; it changes scene below when its root, Car, is moved.
    EXPECT_FALSE(SceneManager::MoveGameObjectToScene(wheel.get(), "TopMenu")) << "only roots move";
    EXPECT_FALSE(SceneManager::MoveGameObjectToScene(car.get(), "Nowhere"));
    EXPECT_TRUE(SceneManager::MoveGameObjectToScene(car.get(), "TopMenu"));
    EXPECT_EQ(car->scene().name(), "TopMenu");
    EXPECT_EQ(wheel->scene().name(), "TopMenu");
    // The persistent scene can be named as a target, which keeps the object as DontDestroyOnLoad
    // would.
    EXPECT_TRUE(SceneManager::MoveGameObjectToScene(manager.get(), "DontDestroyOnLoad"));
    SceneManager::UnloadScene("TopMenu");
    // Both were made in CarGarage, yet they go with TopMenu: an unload removes what the scene
    // holds now, not what was created in it.
    EXPECT_FALSE(car);
    EXPECT_FALSE(wheel);
    SceneManager::LoadScene("First");
    Step();
    EXPECT_TRUE(manager) << "moved into the persistent scene, it outlives single loads";
}
