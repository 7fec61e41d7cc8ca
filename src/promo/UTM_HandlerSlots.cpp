/*
 * Decides what a promo slot shows, fits its object with the matching components, and runs the
 * full-screen ads. ComponenetRequired compares the downloaded lists with the slot's type and
 * screen and returns the change as a function, which the caller runs when it wants the slot
 * switched. Full-screen ads go through EnterFullScreen and LeaveFullScreen, which share the saved
 * audio state and time scale, so a leave must follow an enter. VideoClicked closes the ad and also
 * rotates the video lists, starting a queued download when a place comes free.
 */
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "promo/CrossPromitionAD.h"
#include "promo/CrossPromitionGeneric.h"
#include "promo/CrossPromitionVideoAD.h"
#include "promo/UTM_Handler.h"

namespace kd {
namespace {

template <class List>
bool AnyListsScreen(const List& list, Screen_Name screen) {
    // Only the listed name is lowered, so a match relies on NameOf giving the screen's name in
    // lower case.
    return std::ranges::any_of(list, [name = NameOf(screen)](const auto& item) {
        return std::ranges::any_of(item->screen, [&](const std::string& listed) { return ToLower(listed) == name; });
    });
}

template <class T>
void Remove(SceneObject& object) {
    if (T* component = object.Find<T>()) component->DestroyComponent();
}

template <class T>
void AddIfMissing(SceneObject& object) {
    if (!object.Find<T>()) object.Add<T>();
}

/// Adds the slot that takes over from the generic one. Call it inside a build.
template <class Slot>
Slot& TakeOver(const CrossPromitionGeneric& generic) {
    SceneObject& object = generic.Object();
    AddIfMissing<Image>(object);
    // Handlers added for the slot's previous content are dropped before the new component joins,
    // so a click no longer reaches them. The object must already have a Button.
    object.Get<Button>().clicked.Clear();
    Slot& slot = object.Add<Slot>();
    slot.screenName = generic.screenName;
    slot.defaultURL = generic.defaultURL;
    slot.ADObject = generic.ADObject;
    slot.maskObject = generic.maskObject;
    return slot;
}

}  // namespace

std::function<void()> UTM_Handler::ComponenetRequired(UTM_Generic_Type type, Screen_Name screen, SceneObject& object) {
    ShowDebugLog(
        fmt::format("Checking COmponent Required: [{0}] Screen:[{1}] Object: [{2}]", type, screen, object.name));
    const bool hasVideo = IsVideoAvailableForThisType(type, screen);
    // Video wins only when there is one and prioritySet_video_then_static is set. With both
    // available and the flag off, the image is shown; with no image, the video still serves as the
    // fallback below. When video wins, the image lists are not even searched.
    const bool showsImage = !(hasVideo && prioritySet_video_then_static) && IsImageAvailableForThisType(type, screen);
    if (showsImage) return [this, slot = Ref(object)] { AddImageComponents(*slot); };
    if (hasVideo) return [this, slot = Ref(object)] { AddVideoComponents(*slot); };
    // An empty function tells the caller that nothing fits this slot, so it must be tested before
    // it is called.
    return nullptr;
}

bool UTM_Handler::IsVideoAvailableForThisType(UTM_Generic_Type type, Screen_Name screen) const {
    // IsDeclared comes first so that only a declared type is mapped to a list.
    return IsDeclared(type) && IsVideoAvaibleForThisScreen(GetList(GetVideoType(type)), screen);
}

bool UTM_Handler::IsImageAvailableForThisType(UTM_Generic_Type type, Screen_Name screen) {
    return IsDeclared(type) && IsImageAvaibleForThisScreen(GetList(GetImageType(type)), screen);
}

bool UTM_Handler::IsVideoAvaibleForThisScreen(const VideoList& list, Screen_Name screen) {
    return AnyListsScreen(list, screen);
}

bool UTM_Handler::IsImageAvaibleForThisScreen(const ImageList& list, Screen_Name screen) {
    const bool available = AnyListsScreen(list, screen);
    if (list.empty()) {
        ShowDebugLog(fmt::format("imageList Null Image Not Available For This Screen: {0}", screen));
    } else if (available) {
        ShowDebugLog(fmt::format("Image Available For This Screen: {0}", screen));
    } else {
        ShowDebugLog(fmt::format("Image Not Available For This Screen: {0}", screen));
    }
    return available;
}

void UTM_Handler::AddImageComponents(SceneObject& obj) {
    ShowDebugLog("AddImageComponents: " + obj.name);
    Remove<CrossPromitionVideoAD>(obj);
    Remove<VideoPlayer>(obj);
    const auto& generic = obj.Get<CrossPromitionGeneric>();
    // The ad type is set inside the same build that adds the component, along with the fields
    // TakeOver copies. The generic component stays on the object, so its type and links can be
    // read again at the next switch.
    Scenes::Build([&] { TakeOver<CrossPromitionAD>(generic).type = GetImageType(generic.type); });
}

void UTM_Handler::AddVideoComponents(SceneObject& obj) {
    Remove<CrossPromitionAD>(obj);
    AddIfMissing<VideoPlayer>(obj);
    const auto& generic = obj.Get<CrossPromitionGeneric>();
    Scenes::Build([&] { TakeOver<CrossPromitionVideoAD>(generic).videoType = GetVideoType(generic.type); });
}

UTM_Video_Type UTM_Handler::TypeOf(VideoPlayFor kind) {
    return kind == VideoPlayFor::Interstitial ? UTM_Video_Type::INTERSTITIAL_VIDEO : UTM_Video_Type::REWARDED_VIDEO;
}

void UTM_Handler::ShowInterstitialUTM(float timeScaleAfterAd) {
    if (IsInterstitualUTMLoaded()) EnterFullScreen(*interstitialObjectRef, timeScaleAfterAd);
}

void UTM_Handler::CloseInterstitialUTM() {
    LeaveFullScreen(*interstitialObjectRef);
}

void UTM_Handler::ShowVideo(VideoPlayFor kind, float timeScaleAfterAd) {
    if (!IsVideoUTMLoaded(kind)) return;
    GetLastVideoPlayFor = kind;
    SceneObject& promo = *videoObjectRef;
    // Both kinds of video share one object, so its type is set before EnterFullScreen activates
    // it.
    promo.Get<CrossPromitionVideoAD>().videoType = TypeOf(kind);
    EnterFullScreen(promo, timeScaleAfterAd);
}

void UTM_Handler::CloseVideoUTM() {
    if (GetLastVideoPlayFor == VideoPlayFor::RewardedVideo) ShowDebugLog("GetReward");
    LeaveFullScreen(*videoObjectRef);
}

void UTM_Handler::EnterFullScreen(SceneObject& promo, float timeScaleAfterAd) {
    // The listener's state is saved only when no ad was showing. Otherwise a second enter would
    // save the pause made by the first, and the sound would stay off after closing.
    if (!std::exchange(isUTMShowingFullScreenAd, true)) lastAudioListenerState = Audio::IsListenerPaused();
    Audio::SetListenerPaused(true);
    // The scale to return to comes from the caller and is not read from the clock. With 1 passed
    // in, time stands at 0 during the ad and runs at 1 after it.
    lastTimeScale = timeScaleAfterAd;
    Time::SetScale(0);
    promo.SetActive(true);
}

void UTM_Handler::LeaveFullScreen(SceneObject& promo) const {
    promo.SetActive(false);
    Audio::SetListenerPaused(lastAudioListenerState);
    Time::SetScale(lastTimeScale);
    isUTMShowingFullScreenAd = false;
}

void UTM_Handler::VideoClicked(std::shared_ptr<const VideoData> video, UTM_Video_Type type) {
    if (!IsFullScreen(type)) return;
    const bool rewarded = type == UTM_Video_Type::REWARDED_VIDEO;
    VideoList& tapped = rewarded ? rewardedVideoListForDeletion : interstitialVideoListForDeletion;
    VideoList& queue = OnDemandQueue(type);
    // The first tap on a video only marks it; a second tap retires it. Videos are compared by
    // pointer, so the same shared object must come back for the second tap to count.
    if (std::ranges::count(tapped, video) == 0) {
        // At least two must be listed, so the last video is never removed and there is still one
        // to show. With two listed and one queued, the second tap leaves one and starts the queued
        // download, which brings the list back to two if it succeeds.
        tapped.push_back(video);
    } else if (GetList(type).size() >= 2) {
        // The parameter is a shared_ptr of its own, so the video outlives its removal from both
        // lists.
        std::erase(GetList(type), video);
        std::erase(tapped, video);
        if (!queue.empty()) {
            temp_GetVideo.Stop();
            temp_GetVideo = Run(DownloadVideoOnDemand(
                queue.front(), rewarded ? VideoPlayFor::RewardedVideo : VideoPlayFor::Interstitial));
            queue.erase(queue.begin());
        }
    }
    CloseVideoUTM();
}

}  // namespace kd
