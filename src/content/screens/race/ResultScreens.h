#pragma once

namespace kd {

class GameplayUIManager;

// Each adds its canvas under the controller's object, and hands it to the controller.

/// The banner between the finish line and the results.
void BuildFinishBanner(GameplayUIManager& ui);
void BuildCompleteScreen(GameplayUIManager& ui);
void BuildFailScreen(GameplayUIManager& ui);

}  // namespace kd
