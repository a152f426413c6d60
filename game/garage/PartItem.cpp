#include "game/garage/PartItem.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/garage/PartManager.h"

void PartItem::Start() {
    if (hss) return;
    if (engine::GameObject* menu = engine::GameObject::Find("scrollMenu"))
        hss = menu->GetComponent<HorizontalScrollSnap>();
}

PartManager* PartItem::Manager() {
    if (!manager) manager = engine::GameObject::FindObjectOfType<PartManager>();
    return manager.get();
}

void PartItem::Update() {
    if (colorMask || !hss || !anim) return;
    if (hss->selectedIndex == index) {
        if (anim->IsCurrentState("Disabled") && !anim->IsInTransition()) {
            if (PartManager* m = Manager()) m->DeselectAll(anim.get());
            anim->SetTrigger("DragSelected");
        }
    } else if (!anim->IsCurrentState("Disabled")) {
        anim->SetTrigger("Disabled");
    }
}

void PartItem::MoveToPage(const char* what) {
    engine::Debug::Log(std::string(what) + PartName());
    if (hss) hss->SetTarget(index);
}
