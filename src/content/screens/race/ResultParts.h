#pragma once

#include "content/kit/Kit.h"

// What the complete screen and the fail screen are both made of.

namespace kd {
class CompletePanelRotatingReward;
class Leaderboard;
class ResultPanel;
}  // namespace kd

namespace kd::results {

/// The title and the player's place at the top left, and the coins at the top right.
void AddHeadline(SceneObject& page, ResultPanel& panel, std::string_view screen, std::string title, Color color);

/// The card on the right, headed by the cup and the circuit. Its children go into a column.
kit::Widget<LineLayout> AddSummary(SceneObject& page, ResultPanel& panel);
/// A line of the summary, with a name on the left. Its children gather on the right.
kit::Widget<Image> AddLine(SceneObject& summary, std::string name);
/// The objective's line. The image is for its tick or cross.
kit::Widget<Image> AddObjectiveLine(SceneObject& summary, ResultPanel& panel, std::string_view screen);

struct OfferParts {
    kit::Widget<LineLayout> root;
    /// Beside the dial; it holds the video button.
    kit::Widget<LineLayout> side;
    Event<>& videoWatched;
};
/// The needle's dial and "<screen>.video".
OfferParts AddOffer(SceneObject& summary, ResultPanel& panel, std::string_view screen);
/// Makes the button show a rewarded video, and gives the event that says it has been watched.
Event<>& OfferVideo(const kit::Widget<Button>& button);

/// The row along the bottom right.
kit::Widget<LineLayout> AddButtonRow(SceneObject& page);

struct TableDialogParts {
    kit::DialogParts dialog;
    /// The line above the table. Further children gather on its right.
    kit::Widget<LineLayout> heading;
};
/// The hidden dialog that holds the tables, as the panel's `screenLeaderboard`.
TableDialogParts AddTableDialog(ResultPanel& panel);
/// Gives a table its rows' look and a column to put them in.
kit::Widget<LineLayout> AddTable(SceneObject& parent, Leaderboard& table, bool withStatus = false);

}  // namespace kd::results
