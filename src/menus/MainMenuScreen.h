#pragma once

#include "foundation/UIBase.h"
#include "menus/Links.h"

namespace kd {

/// The first screen of the menu. Showing it saves the player's coins and progress.
class MainMenuScreen : public UIBase {
public:
    Ref<Text> playerNameText;
    /// Shown while today's reward waits.
    std::vector<Ref<SceneObject>> dots;
    /// Shown while the event is open to the player.
    Ref<SceneObject> seasonPassButton;

    void HandleGameStateChanged(GameState gamestate) override;
    void HandleOnCoinsUpdatedEvent() override;

    void Dots(bool isDot);
    void DailyReward();
    /// Does not save.
    void RewardCoins(int coinsAmount);

    void SoundClick() { PlayButtonClickForward(); }
    void ShowRateUs() { Follow(Link::storePage); }
    void ShowPrivacyPolicy() { Follow(Link::privacyPolicy); }
    void MoreGames() { Follow(Link::otherGame); }
    void OpenUrl(const std::string& url);

private:
    void Follow(Link link);
};

}  // namespace kd
