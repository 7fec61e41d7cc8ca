#pragma once

#include "platform/render/Texture.h"
#include "promo/PromoSlot.h"

namespace kd {

class Button;
class Text;
class VideoPlayer;

/// A slot that plays downloaded videos: small muted ones in turn, or a full-screen one that can be closed after a
/// countdown.
class CrossPromitionVideoAD : public PromoSlot {
public:
    static inline int interstitialVideoIndex = 0, rewardedVideoIndex = 0;
    // In seconds.
    static constexpr float interstitialWaitingTime = 6, rewardedWaitingTime = 11, videoRepeatingTime = 1.5f;

    UTM_Video_Type videoType = UTM_Video_Type::ICON_VIDEO;
    bool isVideoReadyToPlay = false;
    /// A full-screen video's close button, and the patch and the text of its countdown.
    Ref<Button> crossButton;
    Ref<SceneObject> rewardTxtBG;
    Ref<Text> rewardWaitingTxt;

    void CalculateNextUTM();
    void ButtonClickOpenURL(std::string url, const std::string& name) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    std::string TypeName() const override { return NameOf(videoType); }

    void PrepareFullScreen();
    int& Index();
    void Calculattions(UTM_Video_Type type, int& index);
    void OnVideoPrepareCompleted();
    void OnVideoFailed(const std::string& error);
    void StartRoutines();
    Routine CountDown();
    Routine RepeatVideo();
    void AllowClosing();

    Ref<Image> rawImage;
    Ref<VideoPlayer> videoPlayer;
    TexturePtr renderTexture;
    std::shared_ptr<const VideoData> video_;

    bool isTimeCalculating = false;
    float calculateRemainTime = 10;
    std::string waitingTxt = "Reward after ";
    int iconVideoIndex = 0, bannerVideoIndex = 0, nativeVideoIndex = 0;
};

}  // namespace kd
