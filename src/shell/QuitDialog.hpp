#pragma once
// The menu's quit dialog: opened by its button or the back key, it plays its animated
// content for a moment, then either ends the application or goes back to the main screen.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::shell {

class QuitDialog : public platform::Component {
public:
    using Object = platform::Ref<platform::GameObject>;

    static constexpr float kAnimatorSeconds = 2.3f;
    // Children of the animated content's first child that the dialog keeps hidden.
    static constexpr int kHiddenChildren[] = {12, 13};

    Object quitPanle;
    // Carries the dialog's animator; its first child holds the content's parts.
    Object rateUspanel;
    // The menu's main screen, hidden while the dialog is open.
    Object menuscreen;

    void showQuitPanel();
    void quitYes();
    void quitno();
    void offRateUsAnimator();

    [[nodiscard]] bool isOpen() const;

private:
    void setAnimatorOn(bool on);
    void hideContentParts();
};

}  // namespace outpost::shell
