#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The small profile card: level, name, user id, owned cars, avatar, total play time and three
// best scores, filled each time it is shown.
class SetProfile : public engine::Behaviour {
    ENGINE_COMPONENT(SetProfile)
public:
    engine::Ref<engine::Text> txtLevel, txtUsername, txtUserId, txtOwnedCars, txtPlayTime, txtEndlessOneWay,
        txtEndlessTwoWay, txtTimeTrailOneWay;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::GameObject> editProfile;
    engine::Ref<engine::GameObject> deleteProfile;

    void OnEnable() override;
    void SetMenu();
    void EditProfileBtn_Clicked();
    void DeleteAccount();

    // Hours, minutes and seconds as plain numbers ("25:1:1"); the hours count on past a day.
    static std::string PlayTimeText(float seconds);
};
