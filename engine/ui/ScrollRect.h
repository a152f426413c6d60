#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A scroll view: the player drags `content` inside `viewport` (this element when not set).
// After a release the content glides on with `velocity`, slowing by `decelerationRate` per
// second (inertia); past its edges it is pulled back with a spring that settles in about
// `elasticity` seconds (elastic), or held at the edge (clamped). Runs on real time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Vector2 velocity;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {0, 0}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override { velocity = {0, 0}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    // A hidden scroll view is no longer dragged, nor gliding.
    void OnDisable() override {
        dragging_ = false;
        velocity = {0, 0};
    }

    // Spring-damps `current` towards `target` (the engine's usual critically damped step).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime);

private:
    RectTransform* View() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;  // in the viewport's space
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
