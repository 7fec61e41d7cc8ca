#pragma once

#include "platform/core/Enum.h"

namespace kd {

/// Which screen or race phase is showing. ANIMATION_LOOP is never broadcast: it marks a panel that plays for ever.
KD_ENUM(GameState, LOADING = 0, MAIN_MENU = 1, MODE_SELECTION = 2, LEVEL_SELECTION = 3, GARAGE = 4, QUIT = 5,
        SETTING = 6, SHOP = 7, TROPHY_QUEST = 8, PREPARING_ASSETS = 11, CUTSCENE = 12, COUNT_DOWN = 13, GAMEPLAY = 14,
        PAUSED = 15, RESPAWN = 16, PRE_COMPLETE = 17, LEVELCOMPLETE = 18, PRE_FAIL = 19, LEVELFAIL = 20, CRASH = 21,
        DAILY_REWARD = 22, SOUNDS_DISPLAY = 23, GAME_CONTROLS = 24, ADVANCE_GRAPHICS = 25, PLAYER_INFORMATION = 26,
        OUTRO_CINEMATIC = 27, LEVELCOMPLETE_PODIUM = 28, POPUP = 29, LICENSE_UPGRADATION = 30, SEASONPASS = 31,
        ANIMATION_LOOP = 34, Upgrade = 35);

}  // namespace kd
