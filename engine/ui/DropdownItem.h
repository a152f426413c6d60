#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Dropdown;

// One row of an open drop-down list (the drop-down makes them): a click on it picks its
// option. Also the cover behind the list (`index` -1), where a press closes the list.
class DropdownItem : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(DropdownItem)
public:
    Ref<Dropdown> owner;
    int index = -1;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
