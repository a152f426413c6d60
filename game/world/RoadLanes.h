#pragma once

// The lanes across every road part (the road runs along +z): four lanes 3 m wide from the
// left edge, the right-hand pair 0.42 m further right than the spacing alone would put them.
// The traffic drives on the lane centres; the painted lines lie halfway between them.
class RoadLanes {
public:
    static constexpr int kCount = 4;
    static constexpr float kFirstCentre = 2.3f;
    static constexpr float kSpacing = 3;
    static constexpr float kRightPairShift = 0.42f;
    // The road's edges, where the walls along it begin.
    static constexpr float kLeftEdge = 0.8f;
    static constexpr float kRightEdge = 13.2f;

    // The centre of a lane, 0 being the leftmost.
    static constexpr float Centre(int lane) {
        return lane * kSpacing + kFirstCentre + (lane >= 2 ? kRightPairShift : 0.0f);
    }
    // Halfway between a lane and the next one to its right.
    static constexpr float Between(int lane) { return (Centre(lane) + Centre(lane + 1)) / 2; }
};
