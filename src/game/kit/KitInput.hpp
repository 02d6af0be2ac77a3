#pragma once
// The one record of latches and axes through which the kit reads the player's input. The
// kit never polls devices itself: a single input component on the player's object derives
// from this record and fills it every frame (touch handlers, on-screen stick, named
// buttons), and the kit's walker, camera and weapon set read it. Field names are those the
// game's input mapping writes. The kit's readers run before the input component in each
// frame (they are created first), so they see a value a touch handler set between frames
// before that component's poll overwrites it.

#include "engine/scene/Component.hpp"

namespace outpost::game::kit {

class KitInput : public engine::Component {
public:
    struct Axes2 {
        float x = 0.0f;  // -1..+1, right positive
        float y = 0.0f;  // -1..+1, forward positive
    };

    bool fireHold = false;
    bool firePress = false;
    bool reloadPress = false;
    bool zoomHold = false;
    bool zoomPress = false;
    bool fireModePress = false;
    bool jumpHold = false;
    bool jumpPress = false;
    bool crouchHold = false;
    bool proneHold = false;
    bool sprintHold = false;
    bool forwardHold = false;
    bool leftHold = false;
    bool rightHold = false;
    bool backHold = false;
    bool leanLeftHold = false;
    bool leanRightHold = false;
    bool useHold = false;
    bool usePress = false;
    bool usePressUp = false;
    bool toggleCameraHold = false;
    bool toggleCameraDown = false;
    bool grenadeHold = false;
    bool throwHold = false;
    bool meleePress = false;
    bool flashlightPress = false;
    bool holsterPress = false;
    bool dropPress = false;
    bool bulletTimePress = false;
    bool deadzonePress = false;
    bool helpPress = false;
    bool menuPress = false;
    bool pausePress = false;
    bool selectNextPress = false;
    bool selectPrevPress = false;
    bool selectGrenPress = false;
    bool selectWeap1Press = false;
    bool selectWeap2Press = false;
    bool selectWeap3Press = false;
    bool selectWeap4Press = false;
    bool selectWeap5Press = false;
    bool selectWeap6Press = false;
    bool selectWeap7Press = false;
    bool selectWeap8Press = false;
    bool selectWeap9Press = false;
    bool selectWeap0Press = false;
    bool moveHold = false;
    bool movePress = false;
    bool dpadUpHold = false;
    bool dpadDownHold = false;
    bool dpadLeftHold = false;
    bool dpadRightHold = false;
    bool dpadUpPress = false;
    bool dpadDownPress = false;
    bool dpadLeftPress = false;
    bool dpadRightPress = false;

    // Digital strafe and walk axes: -1, 0 or +1.
    float moveXButton = 0.0f;
    float moveYButton = 0.0f;
    // An extra movement offset added to the stick by whoever drives the input.
    Axes2 moveInput;
    // Analog move axes, -1..+1: x strafes right, y walks forward.
    float moveX = 0.0f;
    float moveY = 0.0f;
    float lookX = 0.0f;       // the stick's own x, -1..+1
    float lookY = 0.0f;       // the stick's own y, -1..+1
    float mouseWheel = 0.0f;  // neither set nor read
};

}  // namespace outpost::game::kit
