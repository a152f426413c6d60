#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/net/NetResponse.h"
#include "game/ui/PersianText.h"

// A club member's profile in the hub: picture, name, cars, level, progress and best records,
// and the button that shows the member's cars in the showroom.
class ClubUserProfilePanel : public engine::Behaviour {
    ENGINE_COMPONENT(ClubUserProfilePanel)
public:
    std::string lastProfileId = "-2";
    engine::Ref<engine::Image> imgUserImage;
    engine::Ref<PersianText> txtUserName, txtCarCount, txtLevel, txtMissionLevel, txtCareerLevel, txtEndlessOneWay,
        txtEndlessTwoWay, txtTimeTrailOneWay, txtTimeTrailTwoWay, txtMaxDistance, txtMaxOvertakeCombo;
    bool lockClick = false;

    static constexpr int kFields = 14;
    static constexpr const char* kCarViewerScene = "ClubMemberCarMenu";

    void OnEnable() override;
    void OnDisable() override;

    // Shows a profile reply; false (nothing changed) for one of fewer than 14 fields.
    bool ShowProfile(const std::string& body);
    void btnClubMemberCars_Click();

    // A whole number with group separators ("1,234,567"); a field that is no whole number is 0.
    static std::string Grouped(const std::string& field);

private:
    void OnProfile(const NetResponse<std::string>& response);
    engine::Routine OpenCarsRoutine();
};
