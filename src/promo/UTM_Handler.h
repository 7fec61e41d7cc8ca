#pragma once

#include "platform/net/Http.h"
#include "platform/online/AnalyticsServices.h"
#include "platform/scene/Component.h"
#include "promo/PromoTypes.h"

namespace kd {

class UTM_Class;

/// The promo client: downloads the listed images and videos, keeps them for the run, and serves the slots.
class UTM_Handler : public Component {
public:
    enum class DebugType { Log = 0, LogError = 1, logWarning = 2 };
    enum class VideoPlayFor { Interstitial = 0, RewardedVideo = 1 };
    using Listing = std::shared_ptr<const UTM_Obj_Class>;

    static inline ImageList iconList, smartBannerList, nativeList, interstitialList;
    static inline VideoList iconVideoList, bannerVideoList, nativeVideoList, interstitialVideoList, rewardedVideoList;
    /// Tapped once; a second tap retires them.
    static inline VideoList interstitialVideoListForDeletion, rewardedVideoListForDeletion;
    /// Beyond the limit, and so not downloaded until another is retired.
    static inline VideoList interstitialVideoListForOnDemandDownload, rewardedVideoListForOnDemandDownload;
    static inline int memoryAvailable = 0;  // kB

    int memoryThreshold = 400;        // MB
    std::int64_t ROMThreshold = 800;  // MB
    std::filesystem::path memoryInfoFile = "/proc/meminfo";
    const PreDefineData& preDefineData = Shared<PreDefineData>();
    /// The full-screen promos: a picture, and a video that plays interstitial or rewarded.
    Ref<SceneObject> interstitialObjectRef, videoObjectRef;
    bool prioritySet_video_then_static = true;
    int maxRewardedVideoLimit = 0, maxInterstitialVideoLimit = 0;
    VideoPlayFor GetLastVideoPlayFor = VideoPlayFor::Interstitial;

    /// Empty when no scene holds one.
    static Ref<UTM_Handler> Instance();
    static ImageList& GetList(UTM_Type type);
    static VideoList& GetList(UTM_Video_Type type);

    void AnalyticsSent(const std::string& name, const EventParameters& parameters = {}, bool analyticsSdkOnly = false);
    void ShowDebugLog(const std::string& msg, DebugType type = DebugType::Log);
    /// This game's short name in store referrers.
    static std::string GetProjectAbbreviation();

    static bool IsNoInternet();
    bool IsLowMemory() const;
    /// Returns whether `memoryAvailable` could be read.
    bool LoadMemoryInfo() const;
    bool IsLowROM() const;
    /// In bytes.
    static std::int64_t GetAvailableInternalStorageSpace();
    static std::filesystem::path GetInternalStoragePath();

    // Downloads.
    bool IsImageDownloadable(const std::string& type, const std::vector<std::string>& screens);
    bool IsVideoDownloadable(const std::string& type, const std::vector<std::string>& screens) const;
    /// Downloads the items from `index` on, one after another.
    void LoadAndAssignDataByRecursive(Listing data, int index);
    /// Sends `event` before each try, and tries five more times after a connection error.
    Routine FetchWithRetries(HttpRequest request, const char* event, float retryDelay, HttpResponse& response);

    // Slots.
    /// What turns the object into a video or an image slot; empty when no promo fits.
    std::function<void()> ComponenetRequired(UTM_Generic_Type type, Screen_Name screen, SceneObject& object);
    bool IsVideoAvailableForThisType(UTM_Generic_Type type, Screen_Name screen) const;
    bool IsImageAvailableForThisType(UTM_Generic_Type type, Screen_Name screen);
    static bool IsVideoAvaibleForThisScreen(const VideoList& list, Screen_Name screen);
    bool IsImageAvaibleForThisScreen(const ImageList& list, Screen_Name screen);
    static UTM_Type GetImageType(UTM_Generic_Type type) { return UTM_Type(type); }
    static UTM_Video_Type GetVideoType(UTM_Generic_Type type) { return UTM_Video_Type(type); }

    // Full-screen promos. Each stops the game's time, and sets `timeScaleAfterAd` when it is closed.
    static bool IsUTMShowingFullScreenAd() { return isUTMShowingFullScreenAd; }
    static bool IsInterstitualUTMLoaded() { return !interstitialList.empty(); }
    static bool IsVideoUTMLoaded(VideoPlayFor kind) { return !GetList(TypeOf(kind)).empty(); }
    void ShowInterstitialUTM(float timeScaleAfterAd);
    void CloseInterstitialUTM();
    void ShowInterstitialVideoUTM(float timeScaleAfterAd) { ShowVideo(VideoPlayFor::Interstitial, timeScaleAfterAd); }
    void ShowRewardedVideoUTM(float timeScaleAfterAd) { ShowVideo(VideoPlayFor::RewardedVideo, timeScaleAfterAd); }
    void CloseVideoUTM();
    void VideoClicked(std::shared_ptr<const VideoData> video, UTM_Video_Type type);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    const UTM_Class& Client();

    Routine GetTexture(Listing data, int index);
    Routine GetVideo(Listing data, int index);
    Routine DownloadVideoOnDemand(std::shared_ptr<const VideoData> video, VideoPlayFor kind);
    Routine DownloadVideo(std::shared_ptr<const VideoData> video, std::string kindName);
    void KeepImage(const Variables& item, const HttpResponse& response);
    static VideoList& OnDemandQueue(UTM_Video_Type type);
    bool IsAtLimit(UTM_Video_Type type) const;

    void AddImageComponents(SceneObject& obj);
    void AddVideoComponents(SceneObject& obj);

    static UTM_Video_Type TypeOf(VideoPlayFor kind);
    void ShowVideo(VideoPlayFor kind, float timeScaleAfterAd);
    void EnterFullScreen(SceneObject& promo, float timeScaleAfterAd);
    void LeaveFullScreen(SceneObject& promo) const;

    static inline Ref<UTM_Handler> instance;
    static inline bool isUTMShowingFullScreenAd = false;

    Task temp_GetTexture, temp_GetVideo;
    Ref<UTM_Class> utmClassObj;
    float lastTimeScale = 1;
    bool lastAudioListenerState = false;
};

}  // namespace kd
