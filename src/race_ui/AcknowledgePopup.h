#pragma once

#include "foundation/Channels.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"
#include "race_ui/PlayerRank.h"

namespace kd {

class Text;

/// Flashes the race's announcements on the canvas of its object.
class AcknowledgePopup : public Component {
public:
    /// The animator state that `popUp` plays. It ends by hiding `popUp`.
    static constexpr const char* Animation = "AcknowledgePopup";

    Ref<SceneObject> popUp;
    Ref<Text> acknowledgeText;
    Ref<Image> acknowledgeImage;
    Sprite finalLap, youWin, wrongWay, playerElimination, opponentElemination;
    PlayerRank playerRanks;
    OnAcknowledgeChanged& onAcknowledgeChanged = Shared<OnAcknowledgeChanged>();

    void HandleGameStateChanged(const AcknowledgeData& announcement);

private:
    void OnEnable() override;
    /// An empty `sound` is none.
    void Show(const Sprite& sprite, Color color, const std::string& sound);
};

}  // namespace kd
