/*
 * Sets up the promotion client with its two full-screen pages, and makes the small promotion slots
 * that other screens place among their widgets. AddPromoClient copies the settings into the client
 * and hands both pages, still inactive, to the handler, whose close functions the buttons call. A
 * slot does not need the handler to appear: a waker on its parent shows it in one game state and
 * hides it in all others.
 */
#include "content/screens/services/Services.h"
#include "foundation/Channels.h"
#include "platform/device/Device.h"
#include "platform/video/VideoPlayer.h"
#include "promo/CrossPromitionAD.h"
#include "promo/CrossPromitionGeneric.h"
#include "promo/CrossPromitionVideoAD.h"
#include "promo/UTM_Class.h"
#include "promo/UTM_Handler.h"

namespace kd {
namespace {

// This is above the dialogs and notices but below the local full-screen ad at 100. The page's
// backdrop takes 94.
constexpr int FullScreenOrder = 95;
constexpr int VideoLimit = 2;

/// A hidden screen keeps its components running; a slot on it must not play, or count impressions that nobody saw.
class SlotWaker : public Component {
public:
    GameState state = GameState::LOADING;
    Ref<SceneObject> slot;

private:
    void OnEnable() override {
        // The slot starts inactive and is switched on the next change to its state, so a change
        // that came before this call is not made up for.
        Listen(Shared<OnGameStateChanged>().GameEvent, [this](GameState now) { slot->SetActive(now == state); });
    }
};

/// An inactive button with a picture that is not shown yet.
SceneObject& PromoButton(SceneObject& parent, std::string name) {
    const auto button = kit::TapArea(parent, std::move(name)).Hidden();
    button.Object().Add<Image>().SetEnabled(false);
    return button.Object();
}

SceneObject& FullScreenPromo(SceneObject& canvas, std::string name) {
    SceneObject& promo = PromoButton(canvas, std::move(name));
    // The button is the whole page, which would visibly shrink under a finger at a smaller scale.
    promo.Get<Button>().pressedScale = 1;
    // On a canvas of its own, to lie behind its parent's picture.
    kit::Scrim(kit::Canvas(promo, "backdrop", FullScreenOrder - 1), 1);
    // The picture is fitted inside the page in its own proportions, and the backdrop shows in the
    // bars that are left.
    promo.Get<Image>().fit = ImageFit::Contain;
    return promo;
}

kit::Widget<Button> CloseButton(SceneObject& parent) {
    const auto close = kit::IconButton(parent, "promo.close", "close").At(anchor::TopRight, -kit::Margin, -kit::Margin);
    close->keys = {Key::Escape};
    return close;
}

}  // namespace

void AddPromoClient(SceneObject& root) {
    const Config& config = Shared<Config>();
    auto& client = root.Add<UTM_Class>();
    client.server = config.Get<std::string>("promo.server");
    client.userAccount = config.Get<int>("promo.account");
    client.debugLog = config.Get<bool>("promo.debugLog");
    auto& handler = root.Add<UTM_Handler>();
    handler.maxInterstitialVideoLimit = handler.maxRewardedVideoLimit = VideoLimit;

    const auto canvas = kit::Canvas(root, "promos", FullScreenOrder);
    canvas->ignoresInset = true;

    SceneObject& interstitial = FullScreenPromo(canvas, "interstitialUTM");
    handler.interstitialObjectRef = interstitial;
    interstitial.Add<CrossPromitionAD>().type = UTM_Type::INTERSTITIAL;
    CloseButton(interstitial).OnTap(handler, &UTM_Handler::CloseInterstitialUTM);

    SceneObject& video = FullScreenPromo(canvas, "videoUTM");
    handler.videoObjectRef = video;
    video.Add<VideoPlayer>();
    auto& player = video.Add<CrossPromitionVideoAD>();
    // The close button and the waiting text share this group, and the player component gets
    // references to them so that it can switch them while the video runs.
    const auto area = kit::Group(video, "interactableArea");
    const auto close = CloseButton(kit::Group(area, "crossBtn"));
    close.OnTap(handler, &UTM_Handler::CloseVideoUTM);
    player.crossButton = *close;
    const auto patch =
        kit::Box(area, kit::palette::Glass, {.radius = 8}).Named("rewardtxtBG").Size(240, kit::MinControl);
    player.rewardTxtBG = patch->Object();
    player.rewardWaitingTxt = *kit::Label(patch.At(anchor::TopRight, -104, -kit::Margin), "").Named("rewardWaitingTxt");
}

kit::Widget<RectTransform> AddPromoSlot(SceneObject& parent, std::string id, UTM_Generic_Type type,
                                        Screen_Name screen) {
    // The type's number picks the size: 0 is 96 by 96, 1 is 400 by 62 and 2 is 288 by 162. Any
    // other number makes `at` throw, so a new type needs a size here.
    const Vec2 size = std::array{Vec2(96, 96), Vec2(400, 62), Vec2(288, 162)}.at(int(type));
    const auto place = kit::Group(parent, "promo").Size(size.x, size.y);
    SceneObject& button = PromoButton(place, std::move(id));
    button.Get<Image>().shape.radius = 10;

    auto& slot = button.Add<CrossPromitionGeneric>();
    slot.type = type;
    slot.screenName = screen;
    slot.ADObject = kit::Badge(button, "AD", kit::palette::Raised).At(anchor::TopLeft, -6, 10).Hidden();

    // The waker sits on the parent and not on the button, because a component on the inactive
    // button could not wake it.
    auto& waker = place.Object().Add<SlotWaker>();
    // The screen's number is used directly as a game state, so the two enums have to agree for the
    // screens that have slots.
    waker.state = GameState(screen);
    waker.slot = button;
    return place;
}

}  // namespace kd
