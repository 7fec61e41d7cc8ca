#pragma once

#include "foundation/Channels.h"
#include "foundation/data/FlagsCollection.h"
#include "platform/scene/Component.h"

namespace kd {

class TrackPoint;
class WorldSprite;
class WorldText;

/// Gives a rider a flag when the race camera is announced.
class RadarHUD : public Component {
public:
    kd::OnCameraReference& onCameraReference = Shared<kd::OnCameraReference>();
    FlagsCollection& flagsCollection = Shared<FlagsCollection>();
    Ref<TrackPoint> trackPoint;
    Flag myFlag;

    virtual void OnCameraReference(Ref<SceneObject> /*camera*/) {}

protected:
    void OnEnable() override;
    void SetFlag(const Flag& flag);
    static int PlayerCountry();
};

/// The player's flag, with no badge.
class PlayerRadarHUD : public RadarHUD {
public:
    void OnCameraReference(Ref<SceneObject>) override { SetFlag(flagsCollection.GetFlag(PlayerCountry())); }
};

/// The badge over a computer rider, with place, flag and name. It shows while the camera is near.
class OpponentRadarHUD : public RadarHUD {
public:
    Ref<SceneObject> cameraTransform;
    Ref<WorldSprite> radarBg, leftNumberRenderer, rightNumberRenderer, flagRenderer;
    Ref<WorldText> playerNameText;
    float activationDistance = 20;  // metres
    /// Seconds to the next refresh.
    float delayTime = 0.5f;
    bool lastStatus = true;
    /// From the foot of the plate to the top of the name, in the badge's own units.
    float height = 0.5f;
    /// Whatever the distance and the lens, its height on the screen stays between these shares of the screen's.
    Vec2 screenShare{0.045f, 0.075f};

    void OnCameraReference(Ref<SceneObject> camera) override { ShowRider(flagsCollection.GetFlag(), camera); }
    void DisplayRadarUI(bool show);
    void UpdateRank();

protected:
    void ShowRider(const Flag& flag, Ref<SceneObject> camera);

private:
    void OnStart() override;
    void OnFrame() override;
    void FaceCamera();
    /// Scales it to its size on the screen, and fades it beneath the interface.
    void FitOnScreen();
    void SetOpacity(float opacity);

    Vec3 naturalScale_{1};
    float opacity_ = 1;
    /// Of the background, the digits, the flag and the name, as they were made.
    std::array<float, 5> alphas_{};
};

}  // namespace kd
