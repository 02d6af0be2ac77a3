/*
 * Swaps the menu's main screen for the quit panel and back. Opening also starts the panel's
 * animator, hides two content parts and schedules offRateUsAnimator to stop the animation; the
 * panel itself stays until the player answers.
 */
#include "game/shell/QuitDialog.hpp"

#include "engine/media/Animator.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"

namespace outpost::game::shell {

using engine::setShown;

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

bool QuitDialog::isOpen() const { return engine::isShown(quitPanle); }

void QuitDialog::setAnimatorOn(bool on) {
    // The animated content is optional: the dialog opens and closes without it.
    if (!rateUspanel) return;
    if (auto* animator = rateUspanel->getComponent<engine::Animator>()) animator->setEnabled(on);
}

void QuitDialog::hideContentParts() {
    if (!rateUspanel || rateUspanel->transform().childCount() == 0) return;
    engine::Transform& content = rateUspanel->transform().child(0);
    for (int index : kHiddenChildren) {
        // Hiding both parts takes at least 14 children; with 13, only index 12 is hidden.
        if (index < content.childCount()) content.child(index).gameObject().setActive(false);
    }
}

}  // namespace outpost::game::shell
