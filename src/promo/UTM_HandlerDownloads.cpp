/*
 * Walks a listing of promo items one at a time and downloads the image or video of each one the
 * game can show. LoadAndAssignDataByRecursive picks a routine by the item's type, and that routine
 * calls it back with the next index, so the items of a listing are handled in order. An item is
 * first checked against preDefineData; an image is then decoded in memory, while a video is
 * written to a file by a worker. What succeeds joins the list of its type. Full-screen videos
 * beyond a limit wait in a queue, from which VideoClicked later takes them.
 */
#include "platform/core/Files.h"
#include "platform/device/Workers.h"
#include "platform/render/Texture.h"
#include "promo/UTM_Handler.h"

namespace kd {
namespace {

constexpr int Retries = 5;
constexpr float ImageRetryDelay = 1;  // seconds
constexpr std::size_t MaxImageBytes = 8 << 20;
constexpr std::size_t MaxVideoBytes = 48 << 20;
constexpr int VideoTimeoutSeconds = 120;
constexpr std::size_t MaxTitleLength = 100;

/// The title comes from outside, so all that could lead out of the folder or hide the file is replaced.
std::string VideoFileName(const Variables& item) {
    std::string title = item.title.substr(0, MaxTitleLength);
    // The parameter is an unsigned char because isalnum is undefined for the negative values that
    // a plain char can hold for non-ASCII bytes.
    std::ranges::replace_if(
        title, [](unsigned char c) { return !std::isalnum(c) && c != ' ' && c != '-'; }, '_');
    // The id keeps two items with the same title in separate files. For example, "Moto: Race!"
    // with id 7 gives "Moto_ Race__ID(7)_.MP4".
    return fmt::format("{}_ID({})_.MP4", title, item.id);
}

/// The first of the item's screens that the game accepts; an empty name for a type that shows on any.
std::optional<std::string> AcceptedScreen(bool fullScreen, const std::vector<std::string>& accepted,
                                          const std::vector<std::string>& screens) {
    // An optional that holds an empty string still tests true, so full-screen types pass without a
    // look at either list.
    if (fullScreen) return "";
    // The item's own order decides: screens {"Shop", "Menu"} against accepted {"Menu", "Shop"}
    // gives "Shop". Names must match exactly, case included, and an empty list on either side
    // gives no screen.
    const auto screen = std::ranges::find_first_of(screens, accepted);
    return screen == screens.end() ? std::nullopt : std::optional(*screen);
}

bool WriteVideo(const std::filesystem::path& path, const std::string& bytes) {
    // The error_code overload keeps create_directories from throwing. A folder that could not be
    // made shows up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return WriteFileAtomically(path, bytes);
}

}  // namespace

bool UTM_Handler::IsImageDownloadable(const std::string& type, const std::vector<std::string>& screens) {
    for (const auto& entry : preDefineData.imageAllUserData) {
        // For an unknown type name ImageTypeNamed is empty, which differs from each entry's type,
        // so the loop finds nothing and the answer is false.
        if (entry.imageType != ImageTypeNamed(type)) continue;
        if (const auto screen = AcceptedScreen(IsFullScreen(entry.imageType), entry.screenNames, screens)) {
            ShowDebugLog(fmt::format("UTM: Image {0} - {1} can be downloaded", type, *screen));
            return true;
        }
    }
    ShowDebugLog("UTM: Image " + type + " can not be downloaded");
    return false;
}

bool UTM_Handler::IsVideoDownloadable(const std::string& type, const std::vector<std::string>& screens) const {
    return std::ranges::any_of(preDefineData.videoAllUserData, [&](const auto& entry) {
        return entry.videoType == VideoTypeNamed(type) &&
               AcceptedScreen(IsFullScreen(entry.videoType), entry.screenNames, screens);
    });
}

void UTM_Handler::LoadAndAssignDataByRecursive(Listing data, int index) {
    const auto& items = data->UTM_Data;
    // This is also the normal end of the walk: with 3 items, the routine for index 2 calls back
    // with 3 and the chain stops here.
    if (index >= int(items.size())) {
        return ShowDebugLog(fmt::format("utmIndexValue Is Greater than UTM_DATA. Index:[{0}] - Data Length [{1}]",
                                        index, items.size()));
    }
    ShowDebugLog("Assigning UTM Data ");
    // Connection and memory are checked anew before each item. A failure ends the walk, so the
    // items after it are not tried.
    if (IsNoInternet()) return ShowDebugLog("Internet Not Available.", DebugType::LogError);
    if (IsLowMemory())
        return ShowDebugLog(fmt::format("Available Memory Less Then {}MB", memoryThreshold), DebugType::LogError);

    const std::string& type = items[index].type;
    if (ImageTypeNamed(type)) {
        temp_GetTexture.Stop();
        temp_GetTexture = Run(GetTexture(data, index));
    } else if (VideoTypeNamed(type)) {
        temp_GetVideo.Stop();
        temp_GetVideo = Run(GetVideo(data, index));
    } else {
        ShowDebugLog("UTM Type " + type + " not defined");
    }
}

Routine UTM_Handler::FetchWithRetries(HttpRequest request, const char* event, float retryDelay,
                                      HttpResponse& response) {
    // Only a connection error is tried again; any other result goes back to the caller at once.
    // With Retries at 5 the sixth failure returns, so there are at most six requests with five
    // waits between them, and the event is sent for each request. The caller's response then holds
    // the last failure.
    for (int tries = 1;; ++tries) {
        AnalyticsSent(event);
        co_await Fetch(request, response);
        if (response.result != HttpResult::ConnectionError) co_return;
        ShowDebugLog(fmt::format("Network Connection Error (retry - {} time(s)). Error: {}", tries, response.error),
                     DebugType::LogError);
        if (tries > Retries) co_return;
        co_await Seconds(retryDelay);
    }
}

// Every step takes a frame at least, so that a long list of items that are skipped cannot exhaust the stack.
Routine UTM_Handler::GetTexture(Listing data, int index) {
    const Variables& item = data->UTM_Data[index];
    if (IsImageDownloadable(item.type, item.screen)) {
        const HttpRequest request{.url = item.file, .maxBytes = MaxImageBytes};
        HttpResponse response;
        co_await FetchWithRetries(request, "UTM_TextureRequest_Send", ImageRetryDelay, response);
        KeepImage(item, response);
    } else {
        ShowDebugLog("Image Downloadable Is False");
        co_await NextFrame();
    }
    LoadAndAssignDataByRecursive(data, index + 1);
}

void UTM_Handler::KeepImage(const Variables& item, const HttpResponse& response) {
    const bool arrived = response.result == HttpResult::Success;
    // A body that arrived but does not decode leaves the bitmap empty as well, so both kinds of
    // failure share the exit below and differ only in the reported error.
    auto bitmap = arrived ? Bitmap::Decode(response.body) : std::nullopt;
    if (!bitmap)
        return AnalyticsSent("UTM_TextureRequest_Error", {{"error", arrived ? "Not an image" : response.error}});

    // The name is known to resolve here, because LoadAndAssignDataByRecursive starts GetTexture
    // only for a type that ImageTypeNamed recognises.
    const UTM_Type type = *ImageTypeNamed(item.type);
    GetList(type).push_back(
        std::make_shared<ImageData>(ImageData{item, Texture::FromBitmap(*std::move(bitmap), IconTexture), type}));
    const std::string id = std::to_string(item.id);
    switch (type) {
        case UTM_Type::ICON: ShowDebugLog(id + " Icon Downloaded"); break;
        case UTM_Type::SMART_BANNER: ShowDebugLog(id + " Banner Downloaded"); break;
        case UTM_Type::INTERSTITIAL: ShowDebugLog(id + " Interstitial Downloaded"); break;
        case UTM_Type::NATIVE:
            ShowDebugLog(fmt::format("NativeList Native Item Added: Count {0} - id - {1}", nativeList.size(), id));
            break;
    }
    AnalyticsSent("UTM_TextureRequest_Successful");
}

Routine UTM_Handler::GetVideo(Listing data, int index) {
    const Variables& item = data->UTM_Data[index];
    if (IsVideoDownloadable(item.type, item.screen) && !IsLowROM()) {
        const UTM_Video_Type type = *VideoTypeNamed(item.type);
        const std::string path = GetInternalStoragePath() / "UTM_Videos" / VideoFileName(item);
        const auto video = std::make_shared<const VideoData>(VideoData{item, path, type});
        const std::string kindName = NameOf(type);
        // At the limit the item is only noted, not downloaded. With a limit of 2 and two videos
        // listed, a third goes to the queue until VideoClicked frees a place.
        if (IsAtLimit(type)) {
            OnDemandQueue(type).push_back(video);
        } else {
            co_await DownloadVideo(video, kindName);
        }
    }
    co_await NextFrame();
    LoadAndAssignDataByRecursive(data, index + 1);
}

Routine UTM_Handler::DownloadVideoOnDemand(std::shared_ptr<const VideoData> video, VideoPlayFor kind) {
    return DownloadVideo(std::move(video), kind == VideoPlayFor::Interstitial ? "InterstitialVideo" : "RewardedVideo");
}

// The parameters are taken by value so that they live in the routine's frame across its waits,
// even after the caller has dropped its own copies, as VideoClicked does with its queue entry.
Routine UTM_Handler::DownloadVideo(std::shared_ptr<const VideoData> video, std::string kindName) {
    AnalyticsSent("UTM_VideoRequest_Send");
    const HttpRequest request{.url = video->file, .maxBytes = MaxVideoBytes, .timeoutSeconds = VideoTimeoutSeconds};
    HttpResponse response;
    co_await Fetch(request, response);

    std::string error = response.error;
    if (error.empty()) {
        // The bound call holds its own path and the moved body, so the worker uses nothing from
        // this routine's frame while it writes.
        auto written = Shared<Workers>().Start(std::bind_front(WriteVideo, video->videoPath, std::move(response.body)));
        do {
            co_await NextFrame();
        } while (!Workers::IsReady(written));
        // The loop has seen the result ready, so get() does not hold up the frame. A failed write
        // takes the same error path as a failed download.
        if (!written.get()) error = "The file could not be written";
    }
    if (!error.empty()) {
        ShowDebugLog("Video '" + video->title + "' Failed to Download. Error : " + error, DebugType::LogError);
        AnalyticsSent("UTM_VideoRequest_Error", {{"error", error}});
        co_return;
    }
    // Reached only after the file was written, so a video that failed is not offered for showing.
    GetList(video->typeOf).push_back(video);
    ShowDebugLog(fmt::format("{} {} Downloaded", video->id, kindName));
    AnalyticsSent("UTM_VideoRequest_Successful");
}

VideoList& UTM_Handler::OnDemandQueue(UTM_Video_Type type) {
    return type == UTM_Video_Type::REWARDED_VIDEO ? rewardedVideoListForOnDemandDownload
                                                  : interstitialVideoListForOnDemandDownload;
}

// Only full-screen types have a limit, so the two-way choices here and in OnDemandQueue never have
// to place another type. A limit of 0 is reached at once (0 >= 0), and each such video is queued.
bool UTM_Handler::IsAtLimit(UTM_Video_Type type) const {
    const int limit = type == UTM_Video_Type::REWARDED_VIDEO ? maxRewardedVideoLimit : maxInterstitialVideoLimit;
    return IsFullScreen(type) && int(GetList(type).size()) >= limit;
}

}  // namespace kd
