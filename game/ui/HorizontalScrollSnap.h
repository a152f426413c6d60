#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// Turns a horizontal scroll view into a picker of equal pages: when a drag ends the row glides
// to the nearest page, which becomes the selected one; code can select a page too.
class HorizontalScrollSnap : public engine::Behaviour {
    ENGINE_COMPONENT(HorizontalScrollSnap)
public:
    engine::Ref<engine::RectTransform> ScreensContainer;
    int Screens = 1;
    int StartingScreen = 1;
    std::optional<std::vector<engine::Vector3>> _positions;
    engine::Ref<engine::ScrollRect> _scroll_rect;
    engine::Vector3 _lerp_target;
    bool _lerp = false;
    int selectedIndex = 0;
    bool needWait = true;
    bool targetSeted = false;
    bool inited = false;
    float overridePosValue = 0;
    float setTargetTime = -1;

    void StartExecute();
    engine::Routine Init();
    void Update() override;
    void SetTarget(int index);
    void OnDrag();
    void DragEnd();
    void UpdatePosition(int index, float value);
    engine::Vector3 FindClosestFrom(const engine::Vector3& start);

private:
    engine::Vector3 ContainerPosition() const;
    void SetContainerPosition(const engine::Vector3& p);
};
