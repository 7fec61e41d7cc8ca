#include "race_ui/RadarHUD.h"

#include "foundation/GameStateController.h"
#include "foundation/data/NumberSprites.h"
#include "platform/render/WorldText.h"
#include "platform/text/Font.h"
#include "race/RankManager.h"
#include "race/TrackPoint.h"

namespace kd {
namespace {

constexpr float RefreshSeconds = 0.5f;

/// Lettering as textures, which is what the scene can show.
struct LetteringTextures {
    std::map<std::string, TexturePtr> byText;
};

void Show(WorldSprite& renderer, const Sprite& sprite) {
    constexpr int PixelsPerEm = 72;
    renderer.texture = sprite.texture;
    renderer.uv = sprite.region;
    if (!sprite.font) return;

    TexturePtr& texture = Shared<LetteringTextures>().byText[sprite.lettering];
    if (!texture) {
        texture =
            Texture::Lazy([sprite] { return sprite.font->Render(sprite.lettering, PixelsPerEm, 1); }, IconTexture);
    }
    const Rect ink = sprite.font->InkBounds(sprite.lettering);
    renderer.texture = texture;
    renderer.size.x = renderer.size.y * ink.width / ink.height;
}

}  // namespace

void RadarHUD::OnEnable() {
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

void OpponentRadarHUD::OnFrame() {
    // It turns in every frame and in every state, or it shows its back as it passes a camera that stands still.
    if (cameraTransform && lastStatus) FaceCamera();
    delayTime -= Time::Delta();
    if (delayTime > 0) return;
    delayTime = RefreshSeconds;
    if (!cameraTransform || GameStateController::Instance->GetGameState() != GameState::GAMEPLAY) return;
    // The tutorial shows its controls before anybody has a place.
    if (Shared<GameplayData>().Current_RaceStatus == RaceStatus::NONE) return;

    DisplayRadarUI(glm::distance(Object().Position(), cameraTransform->Position()) < activationDistance);
    FaceCamera();
    UpdateRank();
}

void OpponentRadarHUD::FaceCamera() {
    const Vec3 fromCamera = Object().Position() - cameraTransform->Position();
    if (glm::length(fromCamera) > 0) Object().SetRotation(LookRotation(fromCamera));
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
