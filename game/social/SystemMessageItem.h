#pragma once
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/TextPro.h"

// One row of the club system messages: the message, its date in the Persian calendar and its
// time, and a mark that plays once for a message not read before.
class SystemMessageItem : public engine::Behaviour {
    ENGINE_COMPONENT(SystemMessageItem)
public:
    engine::Ref<TextPro> txtDate, txtTime, txtMessage;
    engine::Ref<engine::Animator> notifAnim;
    int counter = 0;

    // The parts of a message row: the message (which may itself hold ","), then the date-time
    // and the new flag, the last two fields of the row. None for a row of fewer than three
    // fields.
    struct Row {
        std::string message;
        std::string date;  // "1398/01/01", empty when the date-time does not read
        std::string time;  // "10:05", empty likewise
        bool isNew = false;
    };
    static std::optional<Row> ReadRow(const std::string& row);

    // Fills the row; false (nothing shown) for a row that does not read.
    bool SetMessageData(const std::string& row);
    void OnEnable() override;

private:
    void RunNotif(bool on);
};
