/*
 * Keeps a badge over each opponent that stays readable from the race camera. The camera
 * announcement supplies the flag, the name and the camera itself, and until it arrives the badge
 * stays hidden. A shown badge is then turned, scaled and faded in every frame, while the
 * half-second timer decides by distance whether it shows and renews its place. Scale and opacity
 * are worked out from the values stored at the start, so repeated changes do not build up.
 */
#include "race_ui/RadarHUD.h"

#include "foundation/GameStateController.h"
#include "foundation/data/NumberSprites.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/text/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "race/RankManager.h"
#include "race/TrackPoint.h"
#include "race_ui/GameplayUIDisplay.h"

namespace kd {
namespace {

constexpr float RefreshSeconds = 0.5f;
/// Of the fade beneath the interface, a second.
constexpr float FadeRate = 6;
/// The width of a badge, for the interface that it may pass beneath, as a multiple of its height.
constexpr float BadgeAspect = 2.5f;

/// Lettering as textures, which is what the scene can show.
struct LetteringTextures {
    std::map<std::string, TexturePtr> byText;
};

void Show(WorldSprite& renderer, const Sprite& sprite) {
    constexpr int PixelsPerEm = 72;
    renderer.texture = sprite.texture;
    renderer.uv = sprite.region;
    if (!sprite.font) return;

    // Each lettering is cached under its text, and the reference lets the assignment below fill
    // the map entry. The lambda holds its own copy of the sprite, since the caller's may be gone
    // when a lazy texture is drawn.
    TexturePtr& texture = Shared<LetteringTextures>().byText[sprite.lettering];
    if (!texture) {
        texture =
            Texture::Lazy([sprite] { return sprite.font->Render(sprite.lettering, PixelsPerEm, 1); }, IconTexture);
    }
    // The height stays and the width follows the ink, so narrow digits are not stretched: ink of
    // 30 by 60 at height 0.4 gives width 0.2.
    const Rect ink = sprite.font->InkBounds(sprite.lettering);
    renderer.texture = texture;
    renderer.size.x = renderer.size.y * ink.width / ink.height;
}

}  // namespace

void RadarHUD::OnEnable() {
    // The member is virtual, so the announcement reaches the subclass's override, which picks the
    // flag.
    Listen(onCameraReference.CameraTransformEvent, &RadarHUD::OnCameraReference);
}

void RadarHUD::SetFlag(const Flag& flag) {
    trackPoint->My_Flag = myFlag = flag;
}

int RadarHUD::PlayerCountry() {
    return int(Shared<GameplayData>().MyCountryName);
}

void OpponentRadarHUD::ShowRider(const Flag& flag, Ref<SceneObject> camera) {
    SetFlag(flag);
    Show(*flagRenderer, flag.FlagSprite);
    playerNameText->text = trackPoint->playerName;
    cameraTransform = camera;
}

void OpponentRadarHUD::OnStart() {
    // FitOnScreen multiplies this scale and not the current one, or its corrections would compound
    // from frame to frame.
    naturalScale_ = Object().LocalScale();
    // The order must match the colour array in SetOpacity, which pairs the two by index.
    alphas_ = {radarBg->color.a, leftNumberRenderer->color.a, rightNumberRenderer->color.a, flagRenderer->color.a,
               playerNameText->color.a};
    // lastStatus starts as true, so this call passes the no-change test and really hides the
    // parts.
    DisplayRadarUI(false);
}

void OpponentRadarHUD::OnFrame() {
    // It turns in every frame and in every state, or it shows its back as it passes a camera that stands still.
    if (cameraTransform && lastStatus) {
        FaceCamera();
        FitOnScreen();
    }
    delayTime -= Time::Delta();
    if (delayTime > 0) return;
    // The timer restarts before the checks below, so a refresh that they refuse is tried again
    // half a second later.
    delayTime = RefreshSeconds;
    if (!cameraTransform || GameStateController::Instance->GetGameState() != GameState::GAMEPLAY) return;
    // The tutorial shows its controls before anybody has a place.
    if (Shared<GameplayData>().Current_RaceStatus == RaceStatus::NONE) return;

    DisplayRadarUI(glm::distance(Object().Position(), cameraTransform->Position()) < activationDistance);
    // A badge that has just appeared was skipped by the turn above, because lastStatus was still
    // false there.
    FaceCamera();
    UpdateRank();
}

void OpponentRadarHUD::FaceCamera() {
    const Vec3 fromCamera = Object().Position() - cameraTransform->Position();
    // At zero distance there is no direction to look in, so the old rotation stays.
    if (glm::length(fromCamera) > 0) Object().SetRotation(LookRotation(fromCamera));
}

// A badge in the world would grow without end as the camera nears it, and more so in a long lens.
void OpponentRadarHUD::FitOnScreen() {
    const Camera* camera = cameraTransform->Find<Camera>();
    if (!camera) return;
    const Vec3 onScreen = camera->WorldToScreen(Object().Position());
    // At or behind the camera's plane the visible height below would be zero or negative, and the
    // division by it meaningless.
    if (onScreen.z <= 0) return;
    const float screenHeight = float(camera->PixelSize().y);
    // The world height visible at the badge's depth. With a 60 degree lens at depth 2 it is about
    // 2.31, so a badge 0.5 high takes a share of 0.217; the clamp makes that 0.075 and the scale
    // factor about 0.35.
    const float seen = 2 * onScreen.z * std::tan(camera->fieldOfView * DegToRad / 2);
    const float share = height * naturalScale_.y / seen;
    const float wanted = std::clamp(share, screenShare.x, screenShare.y);
    Object().SetLocalScale(naturalScale_ * (wanted / share));

    const float pixels = wanted * screenHeight;
    const Rect badge{onScreen.x - pixels * BadgeAspect / 2, onScreen.y - pixels / 2, pixels * BadgeAspect, pixels};
    bool beneath = false;
    if (const GameplayUIDisplay* display = GameplayUIDisplay::instance.Get()) {
        for (const Ref<RectTransform>& panel : display->clearOfBadges) {
            beneath = beneath || (panel && Ui::IsShown(panel->Object()) && panel->ScreenRect().Overlaps(badge));
        }
    }
    // At this rate a full fade takes a sixth of a second, in unscaled time so that slowed game
    // time does not stretch it.
    SetOpacity(MoveTowards(opacity_, beneath ? 0.0f : 1.0f, FadeRate * Time::UnscaledDelta()));
}

void OpponentRadarHUD::SetOpacity(float opacity) {
    if (std::exchange(opacity_, opacity) == opacity) return;
    const std::array<Color*, 5> colors{&radarBg->color, &leftNumberRenderer->color, &rightNumberRenderer->color,
                                       &flagRenderer->color, &playerNameText->color};
    // Scaling the original alpha brings a translucent part back to its own value: 0.5 at half
    // opacity is 0.25, and 0.5 again at full.
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i]->a = alphas_[i] * opacity;
}

void OpponentRadarHUD::DisplayRadarUI(bool show) {
    if (std::exchange(lastStatus, show) == show) return;
    for (const auto& sprite : {radarBg, leftNumberRenderer, rightNumberRenderer, flagRenderer})
        sprite->SetEnabled(show);
    playerNameText->SetEnabled(show);
}

void OpponentRadarHUD::UpdateRank() {
    const int place = RankManager::instance->GetRankNumber(trackPoint->playerName);
    const CountingSprites& digits = Shared<NumberSprites>().DigitCounting(place);
    Show(*leftNumberRenderer, digits.leftNumberSprite);
    Show(*rightNumberRenderer, digits.RightNumberSprite);
}

}  // namespace kd
