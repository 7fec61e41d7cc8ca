#pragma once

#include "race_ui/RadarHUD.h"

namespace kd {

/// The badge of a computer rider, with place, flag and name, over the player's own bike. The player's bike carries
/// only its flag (`PlayerRadarHUD`): the chase camera is always near enough to show such a badge, which would hang in
/// the middle of the view all race long with the place that the rank list already shows.
class PlayerRadar : public OpponentRadarHUD {
public:
    void OnCameraReference(Ref<SceneObject> camera) override;

private:
    void OnEnable() override;
};

}  // namespace kd
