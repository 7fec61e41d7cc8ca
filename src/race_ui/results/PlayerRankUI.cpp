/*
 * Writes racers' details into the widgets of table rows. The row types share ShowRacer for name,
 * place and flag, and add their own column, such as a time, points or a status.
 */
#include "race_ui/results/PlayerRankUI.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kd {

void RacerRowUI::ShowRacer(const std::string& name, int myRank, const Sprite& flag) {
    PlayerName->text = name;
    Rank->text = std::to_string(myRank);
    // An image without a sprite stays empty, and an empty flag leaves the old one in place.
    if (flagImage->sprite && flag) flagImage->sprite = flag;
}

void PlayersLeaderboardUI::DisplayRank(const std::string& name, int myRank, const Sprite& flag, int points) {
    // Points share the label used for lap times: 25 is shown as "25Pts".
    DisplayRank(name, fmt::format("{}Pts", points), myRank, flag);
}

void PlayersLeaderboardUI::DisplayRank(const std::string& name, const std::string& lapsTime, int myRank,
                                       const Sprite& flag) {
    ShowRacer(name, myRank, flag);
    LapsCompleteTime->text = lapsTime;
}

void PlayersLeaderboardUI::UpdateColor(Color color) {
    Object().Get<Image>().color = color;
}

void PlayersLeaderboardUI::UpdateBackGroundImage(const Sprite& sprite) {
    Object().Get<Image>().sprite = sprite;
}

void PlayerEliminationUI::DisplayRank(const std::string& name, const std::string& lapsTime, int myRank,
                                      const Sprite& flag, const std::string& status) {
    // The four-argument overload fills the common columns, leaving just the status to set here.
    DisplayRank(name, lapsTime, myRank, flag);
    EliminationStatus->text = status;
}

void PlayersRankGameplay::DisplayRank(const std::string& name, int myRank, const Sprite& flag) {
    ShowRacer(name, myRank, flag);
}

void PlayersRankGameplay::UpdateColor(Color color) {
    if (rankBg) {
        rankBg->color = color;
    } else {
        rankBg = Object().Get<Image>();
    }
    // Records the colour really on the image. On the call that adopts the image, that is its
    // existing colour, not the argument.
    rankBgColor = rankBg->color;
}

void PlayerRankPositionUI::DisplayRank(int myRank) {
    Rank->text = std::to_string(myRank);
}

}  // namespace kd
