/*
 * Publishes itself as the current instance and keeps a list of the check points it places, so they
 * can be shifted whenever the world is moved back.
 */
#include "game/career/CareerManager.h"

#include "game/career/CareerCheckPoint.h"

void CareerManager::Awake() { instance() = this; }
void CareerManager::Start() { instance() = this; }
void CareerManager::OnDestroy() {
    // A manager that has already been replaced must not clear its successor.
    if (instance().get() == this) instance() = nullptr;
}

engine::GameObject* CareerManager::CreateCheckPoint(bool isFinal, float distance) {
    if (!checkPoints) checkPoints = std::make_unique<std::vector<engine::Ref<engine::Transform>>>();
    // Without a template the check point is built in code.
    engine::GameObject* made = checkPoint ? engine::Instantiate(checkPoint.get())
                                          : CareerCheckPoint::Build();
    checkPoints->push_back(&made->transform());
    made->transform().setPosition({0, 0, distance});
    if (auto* cp = made->GetComponent<CareerCheckPoint>()) cp->isFinalCkeckPoint = isFinal;
    return made;
}

void CareerManager::RealeseCheckPoints() {
    // Drops the list only; the objects themselves are not destroyed here.
    if (checkPoints && !checkPoints->empty()) checkPoints.reset();
}

void CareerManager::RepositionCheckPoints(float distance) {
    if (!checkPoints) return;
    for (auto& t : *checkPoints)
        if (t) {
            engine::Vector3 p = t->position();
            // A check point at 1000 moves to 700 for a shift of 300.
            p.z -= distance;
            t->setPosition(p);
        }
}
