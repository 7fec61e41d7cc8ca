#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kd {

/// One day's tile of the reward calendar. Its object carries the image of its ground.
class DailyRewardDayContent : public Component {
public:
    struct ContentOfDay {
        Ref<Text> rewardText, statusText;
        Ref<Image> rewardRenderImage, statusImage;
        Ref<SceneObject> timeIcon, fadedBg;
    };
    struct Sprites {
        Sprite collectedSprite, waitingSprite, currentDaySprite, defaultImage;
    };

    ContentOfDay dayData;
    Sprites contentSprites;
    Ref<SceneObject> currentDayGlow, shine;
    bool curReward = false;
    bool collectedReward = false;
    bool waitingReward = false;

    void UpdateDayContent(const std::string& reward, bool currentReward, bool collected, bool waiting, bool skipped,
                          const std::string& time);
    /// For a tap on the tile of this day.
    void ShowSelectedOnSide(int day);
    void UpdateTheDaySpriteToCurrentDay() { ShowSelected(true); }
    void ResetDayRewardValues() { ShowSelected(false); }

private:
    void ShowSelected(bool isSelected);
};

}  // namespace kd
