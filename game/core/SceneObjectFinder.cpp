/*
 * Polls the scene by tag; even an immediate hit completes after one wait.
 */
#include "game/core/SceneObjectFinder.h"

engine::Routine SceneObjectFinder::FindSceneObjectWithTag() {
    while (true) {
        foundedObject = engine::GameObject::FindWithTag(tag);
        co_await engine::WaitForSeconds{0.05};
        if (foundedObject) co_return;
    }
}
