#pragma once
// The menu's quit dialog: opened by its button or the back key, it plays its animated
// content for a moment, then either ends the application or goes back to the main screen.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class QuitDialog : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static constexpr float kAnimatorSeconds = 2.3f;  // s (scaled)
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

}  // namespace outpost::game::shell
