#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/net/NetResponse.h"
#include "game/ui/BaseBoard.h"

// The hub's system-messages screen: what the club server keeps for the player (accepted,
// removed, club deleted ...), newest at the bottom. It asks again only when the hub's badge
// says there is something new or nothing is shown yet.
class SystemMessagePanel : public engine::Behaviour {
    ENGINE_COMPONENT(SystemMessagePanel)
public:
    // The most rows the screen shows; a longer reply is cut after its first rows.
    static constexpr std::size_t kMaxRows = 100;

    engine::Ref<BaseBoard> boardController;

    void OnEnable() override;
    void OnDisable() override;
    void ScrollDown();
    // Fills the list from a reply body; the rows shown. "NONE" (in any case) keeps the list.
    int ShowMessages(const std::string& body);
    int RowCount() const;

private:
    void OnReply(const NetResponse<std::string>& response);
};
