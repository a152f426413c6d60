#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/net/NetResponse.h"

class ClubSearchBoard;

// The hub's list of the clubs the player keeps as favourites (their ids stored under "p1").
class FavoriteClubPanel : public engine::Behaviour {
    ENGINE_COMPONENT(FavoriteClubPanel)
public:
    engine::Ref<ClubSearchBoard> boardController;

    void OnEnable() override;
    void OnDisable() override;

    // Rows shown now.
    int shownRows = 0;

private:
    void OnRows(const NetResponse<std::string>& response);
};
