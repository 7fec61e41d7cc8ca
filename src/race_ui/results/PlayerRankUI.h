#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace kd {

class Image;
class Text;

/// One row of a table of racers. Each kind of row answers the calls that it has widgets for.
class PlayerRankUI : public Component {
public:
    Ref<Text> Rank;

    virtual void DisplayRank(const std::string& /*name*/, int /*myRank*/, const Sprite& /*flag*/) {}
    virtual void DisplayRank(const std::string& /*name*/, int /*myRank*/, const Sprite& /*flag*/, int /*points*/) {}
    virtual void DisplayRank(const std::string& /*name*/, const std::string& /*lapsTime*/, int /*myRank*/,
                             const Sprite& /*flag*/) {}
    virtual void DisplayRank(const std::string& /*name*/, const std::string& /*lapsTime*/, int /*myRank*/,
                             const Sprite& /*flag*/, const std::string& /*status*/) {}
    virtual void UpdateColor(Color /*color*/) {}
    virtual void UpdateBackGroundImage(const Sprite& /*sprite*/) {}
    virtual void DisplayRank(int /*myRank*/) {}
};

/// A row that names its racer. Its background is the image on its own object.
class RacerRowUI : public PlayerRankUI {
public:
    Ref<Text> PlayerName;
    /// Takes the racer's flag only if it already holds a sprite.
    Ref<Image> flagImage;

protected:
    void ShowRacer(const std::string& name, int myRank, const Sprite& flag);
};

/// A row of the results, with a time or with points.
class PlayersLeaderboardUI : public RacerRowUI {
public:
    Ref<Text> LapsCompleteTime;

    using PlayerRankUI::DisplayRank;
    void DisplayRank(const std::string& name, int myRank, const Sprite& flag, int points) override;
    void DisplayRank(const std::string& name, const std::string& lapsTime, int myRank, const Sprite& flag) override;
    void UpdateColor(Color color) override;
    void UpdateBackGroundImage(const Sprite& sprite) override;
};

/// A row of an elimination round's results.
class PlayerEliminationUI : public PlayersLeaderboardUI {
public:
    Ref<Text> EliminationStatus;

    using PlayersLeaderboardUI::DisplayRank;
    void DisplayRank(const std::string& name, const std::string& lapsTime, int myRank, const Sprite& flag,
                     const std::string& status) override;
};

/// A row of the live rank list.
class PlayersRankGameplay : public RacerRowUI {
public:
    Ref<Image> rankBg;
    Color rankBgColor;

    using PlayerRankUI::DisplayRank;
    void DisplayRank(const std::string& name, int myRank, const Sprite& flag) override;
    /// Without a `rankBg`, this call only adopts the row's own image as one.
    void UpdateColor(Color color) override;
};

/// A position and nothing else.
class PlayerRankPositionUI : public PlayerRankUI {
public:
    using PlayerRankUI::DisplayRank;
    void DisplayRank(int myRank) override;
};

}  // namespace kd
