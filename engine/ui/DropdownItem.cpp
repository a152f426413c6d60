/*
 * Turns a press on the negative-index cover into Hide and a click on a row into Select.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (index < 0 && owner) owner->Hide();
}

void DropdownItem::OnPointerClick(PointerEventData&) {
    if (index >= 0 && owner) owner->Select(index);
}

}  // namespace engine
