/*
 * Switches one blocker object on and off, for a real-time span or until told to stop; no count of
 * requests is kept.
 */
#include "game/ui/BlockClickManager.h"

void BlockClickManager::StartBlockClick() { StartCoroutine(StartTimingBlockClick(0.3f)); }

void BlockClickManager::StartBlockClick_WithTime(float blockTime) {
    // Without this, a timer started earlier would switch the blocker off before the new time is
    // up.
    StopAllCoroutines();
    StartCoroutine(StartTimingBlockClick(blockTime));
}

void BlockClickManager::ForceBlockClick() {
    if (clickBlocker) clickBlocker->SetActive(true);
}

void BlockClickManager::StopBlockClick() {
    if (clickBlocker) clickBlocker->SetActive(false);
}

engine::Routine BlockClickManager::StartTimingBlockClick(float blockTime) {
    if (clickBlocker) clickBlocker->SetActive(true);
    co_await engine::WaitForSecondsRealtime{blockTime};
    if (clickBlocker) clickBlocker->SetActive(false);
}

bool BlockClickManager::isBlocking() const { return clickBlocker && clickBlocker->activeSelf(); }
