/*
 * Swaps the main screen for the quit panel and back. Opening also switches the content's animator
 * on and schedules its stop after 2.3 s. Missing references are skipped, so a partly wired dialog
 * still opens and closes.
 */
#include "shell/QuitDialog.hpp"

#include "platform/media/Animator.hpp"
#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"

namespace outpost::shell {

using platform::setShown;

void QuitDialog::showQuitPanel() {
    setShown(menuscreen, false);
    setShown(quitPanle, true);
    setAnimatorOn(true);
    hideContentParts();
    invoke(&QuitDialog::offRateUsAnimator, kAnimatorSeconds);
}

void QuitDialog::quitYes() { world().quitter().quit(); }

void QuitDialog::quitno() {
    setShown(quitPanle, false);
    setShown(menuscreen, true);
}

void QuitDialog::offRateUsAnimator() { setAnimatorOn(false); }

bool QuitDialog::isOpen() const { return platform::isShown(quitPanle); }

void QuitDialog::setAnimatorOn(bool on) {
    if (!rateUspanel) return;
    if (auto* animator = rateUspanel->getComponent<platform::Animator>()) animator->setEnabled(on);
}

void QuitDialog::hideContentParts() {
    // Checks for a child first, because child(0) is read next.
    if (!rateUspanel || rateUspanel->transform().childCount() == 0) return;
    platform::Transform& content = rateUspanel->transform().child(0);
    for (int index : kHiddenChildren) {
        // With 13 children only index 12 is hidden; with 12 or fewer, neither is.
        if (index < content.childCount()) content.child(index).gameObject().setActive(false);
    }
}

}  // namespace outpost::shell
