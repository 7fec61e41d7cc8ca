#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/render/Texture.h"

namespace kd::circuits {

/// A view of the circuit and its landmark, 16:9. The same texture all run; nothing is read until it is shown.
TexturePtr CircuitPicture(TrackNames track);
/// The asset that holds it.
std::string PictureFile(TrackNames track);
/// The lap from above, square: white on clear, with a red start line.
TexturePtr CircuitOutline(TrackNames track);
/// In metres.
float LapLength(TrackNames track);

/// Gives each profile of Shared<TracksDescriptions>() its picture.
void AssignTrackImages();

}  // namespace kd::circuits
