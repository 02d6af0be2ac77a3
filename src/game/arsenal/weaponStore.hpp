#pragma once
// The menu's weapon store: one catalogue weapon shown at a time with its name, four stat
// bars and the cash; stepping through the catalogue, buying with cash, equipping an owned
// weapon by showing it, and a weapon lent for one mission in return for a watched video.
// Its only outputs are stored: "cash", the ownership keys, "currentGun" and "tryGun".

#include <array>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"

namespace outpost::engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace outpost::engine

namespace outpost::game::arsenal {

class weaponStore : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = Ref<engine::GameObject>;

    enum class Layout { Owned, ForSale };

    // How fast the bars close on their targets, fill per scaled second.
    static constexpr float kBarSpeed = 4.0f;
    // The bars' targets whenever the store opens, until the player steps to another weapon.
    static constexpr WeaponRow kOpeningStats{"", 0, 0.35f, 0.5f, 0.15f, 0.25f};

    static inline const engine::WorldStatic<Ref<weaponStore>> instance;

    Object assaultObj;
    std::array<Object, kWeaponCount> assaults;
    Ref<engine::Button> nextBtn;
    Ref<engine::Button> prevBtn;
    Object startBtn;
    Object buyBtn;
    Object priceImg;
    Ref<engine::Text> priceTxt;
    Ref<engine::Text> cashTxt;
    Ref<engine::Text> weaponNameText;
    std::array<std::string, kWeaponCount> weaponName;
    float accuracy = 0.0f;  // the bar's target fill, 0..1
    float fireRate = 0.0f;  // the bar's target fill, 0..1
    float zooming = 0.0f;   // the bar's target fill, 0..1
    float damage = 0.0f;    // the bar's target fill, 0..1
    Ref<engine::Image> accuracyImg;
    Ref<engine::Image> fireRateImg;
    Ref<engine::Image> zoomingImg;
    Ref<engine::Image> damageImg;
    Ref<engine::Canvas> mainCanvas;
    Object tryGun;
    Object adcashBtn;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void next_Weapon();
    void prev_Weapon();
    void purchaseWeapon();
    void tryGunWatchVideo();
    void tryGunOnVideo();
    void hideAssaults();

    // The index of the display model shown, or -1 when none is.
    [[nodiscard]] int shownIndex() const { return firstShownFrom(0); }
    [[nodiscard]] Layout layout() const { return layout_; }

private:
    void showWeapon(int index);
    void showModel(int index);
    void applyLayout(Layout layout, int index);
    void setTargets(const WeaponRow& stats);
    // The first display model from index first on that is shown, or -1.
    [[nodiscard]] int firstShownFrom(int first) const;

    Layout layout_ = Layout::Owned;
    // The weapon shown when the last trial video was asked for, or -1: the weapon the video
    // promised, whatever is shown when it ends.
    int trialChoice_ = -1;
};

}  // namespace outpost::game::arsenal
