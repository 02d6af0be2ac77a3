#pragma once
// The mission controller of the play scene: lighting and ambient sounds, the arrival scene,
// the enemy count, the countdown with its warning and time-out, the low-health warning and
// the revive offer, then the end screens with their rewards and unlocks, the pause panel and
// the buttons that leave the mission.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "game/kit/KitMission.hpp"
#include "game/shell/PlayerCombat.hpp"

namespace outpost::engine {
class Animator;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace outpost::engine
namespace outpost::game::kit {
class KitPlayer;
class KitWeapon;
class KitWeaponSet;
}  // namespace outpost::game::kit

namespace outpost::game::shell {

class gamePlayManager : public engine::Component, public kit::KitMission {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = Ref<engine::GameObject>;
    using Label = Ref<engine::Text>;

    static constexpr float kFullHitPoints = 300.0f;  // hit points
    static constexpr std::string_view kDefaultStoreLink = "https://play.google.com/store/apps/details?id=outpost";

    static inline const engine::WorldStatic<Ref<gamePlayManager>> instance;

    int remainingEnemies = 0;  // enemies
    int totalEnemies = 0;      // enemies
    Label totalEnemiesText;
    Label remainingEnemiesText;
    Object bodyScore;
    Label headshotText;
    Object headScore;
    Object healthParticle;
    Object imapctBlood;
    Ref<engine::Image> healthImage;
    Object gamePlayUi;
    Object HoskUi;
    Object minimapUi;
    float minutes = 0.0f;  // whole minutes left
    float seconds = 0.0f;  // seconds left past the minutes, 0..60
    Label timeTxt;
    bool IstimerStop = false;
    Ref<engine::Image> continueImg;
    bool IsLevelFailed = false;
    bool IsLevelComplete = false;
    bool Ispause = false;
    Label failtext;
    Label timerText;
    Object timerSound;
    Object healthlowSound;
    std::array<Ref<engine::AudioSource>, 4> Musics;
    Object extralive;
    bool isClickedextraLives = false;
    Object rewardedpanel;
    std::array<std::string, 4> gameSkyboxes;
    bool IsLightOn = false;
    std::vector<Object> barrels;
    Object comingSoldier;
    Ref<engine::AudioSource> dog_bark;
    Ref<engine::AudioSource> wolf_sound;
    Ref<engine::AudioSource> wind_sound;
    Object weaponObj;
    Ref<kit::KitWeaponSet> weaponSet;
    Object zoombtn;
    Object airDropBtn;
    float hitpointTemp = 0.0f;  // hit points when the revive was offered

    Object endscreenUi;
    Object failedendscreenUi;
    Object levelComplete;
    Object levelFail;
    std::array<Label, 3> CompletedRewardTexts;
    std::array<Label, 3> FailedRewardTexts;
    int levelReward = 0;  // cash
    int headReward = 0;   // cash
    int totalReward = 0;  // cash
    Object levelPause;
    Label totalcash;
    Object rateusPanel;
    Object soldier;
    Object pos;
    Ref<engine::Animator> winloseAnimator;
    // Where rateusLink sends the player: the game's store listing.
    std::string storeLink{kDefaultStoreLink};
    // The player's side of the fight, which the play scene hands over from the combat subsystem.
    std::unique_ptr<PlayerCombat> playerCombat;

    void awake() override;
    void start() override;
    void update() override;

    void NPCDeath() override;
    [[nodiscard]] int enemiesRemaining() const override { return remainingEnemies; }
    void HoskAIDie();

    void watchVideo();
    void extraLiveswatchVideo();
    void rewardedVideo();

    void dogBrak();
    void wolfSound();
    void windSound();
    void warSound();

    void levelCOmpleteEndScreen();
    void continueEndscreen();
    void levelCompleted();
    void levelFailedEndScreen();
    void FailedcontinueEndscreen();
    void levelFailed();
    void timescale();

    void pause_game();
    void resume_game();
    void Home();
    void PauseHome();
    void NextLevel();
    void Retry();
    void RetryCompleted();
    void closeRateusPanel();
    void rateusLink();
    void rateus();
    void soldierPos();

    // The kit's player, or null before the first frame and when the scene has none.
    [[nodiscard]] kit::KitPlayer* player() const;

private:
    void findWeapons();
    void setLighting();
    void setDayLighting(int draw);
    void showFirstLevelBarrels();
    void updateZoomButton();
    void updateLowHealth(float hitPoints);
    void showTime();
    void countDown();
    void timeUp();
    void checkReviveTimeout();
    void offerRevive();
    void releaseControls();
    void bodyScoreOff();
    void crosshairOff();
    void unlockNextLevel();
    void payReward(int reward, const std::array<Label, 3>& texts);
    void goHome();
    [[nodiscard]] kit::KitWeapon* currentWeapon() const;
    [[nodiscard]] int selectedLevel() const;
    [[nodiscard]] int modeNo() const;
    engine::Routine arrival();
    engine::Routine rating();

    Ref<kit::KitPlayer> player_;
};

}  // namespace outpost::game::shell
