/*
 * Swaps the billboard's tip every 7 s in an endless coroutine.
 */
#include "game/world/BillboardTextManager.h"

#include "game/world/LightCarCollection.h"

engine::Routine BillboardTextManager::ShowTips() {
    while (true) {
        if (billboard) billboard->SetActive(false);
        int i = LightCarCollection::PickOther(static_cast<int>(tips.size()), lastNo);
        // A negative index means no tip was picked; the old text and lastNo then stay.
        if (i >= 0) {
            lastNo = i;
            if (txtBillboardText) txtBillboardText->SetPersianText(tips[static_cast<size_t>(i)]);
        }
        if (billboard) billboard->SetActive(true);
        co_await engine::WaitForSeconds{7};
    }
}
