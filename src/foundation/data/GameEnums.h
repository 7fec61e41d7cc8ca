#pragma once

#include "platform/core/Enum.h"

// The enumerations that the whole game shares. Saves hold their numbers, so these never change, gaps included.

namespace kd {

/// A mode as the race's rules know it.
KD_ENUM(GameModes, NONE, CAMPAIGN, KNOCKOUT, CHAMPIONSHIP, PRACTICE, ELIMINATION, LEADERBOARD, SEASONPASS);
/// A mode as the mode list, the loading screens and analytics know it.
KD_ENUM(Modes, NONE, CAREER, KNOCKOUT, QUICKRACE, TIME_ATTACK, ELIMINATION, LEADERBOARD, SEASONPASS);
/// A cup, and the class of bike and licence that goes with it.
KD_ENUM(CategoryClass, None, Rookie, Amateur, State, National, World);
KD_ENUM(License, Rookie, Amateur, Pro, Legend, Champion);
KD_ENUM(MatchType, QUARTER_FINAL, SEMI_FINAL, FINAL, CHAMPION);
KD_ENUM(RaceStatus, NONE, RACE_STARTED, PLAYER_WIN, OPPONENT_WIN);

KD_ENUM(ControlMode, tap, tilt, swipe, pc_keyboard);
KD_ENUM(AccelerationTypes, MANUAL_RACE, AUTO_RACE);

KD_ENUM(TrackNames, SouthKorea, India, Italy, Japan, France, Dubai, UnitedState, Brazil, UnitedKingdom, Spain);
KD_ENUM(TrackDirection, FORWARD, BACKWARD);
KD_ENUM(TrackType, LANDSCAPE, DESERT, SNOW);
KD_ENUM(LightType, DAY, NIGHT, DUSK, DAWN);
KD_ENUM(Weather, SUMMER, WINTER, SPRING, AUTUMN = 4, DESERT);
KD_ENUM(Difficulty, EASY, MEDIUM, HARD);

KD_ENUM(DeviceTier, Low, Mid, High);
KD_ENUM(Quality, Low, Beautiful, Fantastic);
KD_ENUM(Aliasing, Disabled, x2MultiSampling);
KD_ENUM(AnistropicTextures, Disabled, ForcedOn);
KD_ENUM(Shadows, DisableShadows, HardShadowsOnly, HardAndSoftShadows);
KD_ENUM(ShadowRes, LowResolution, MediumResolution, HighResolution);
KD_ENUM(Textures, FullResolution, HalfResolution, QuaterResolution);

KD_ENUM(BikesCategory, C, B, A, S);
KD_ENUM(UnlockingCurrency, Coins, Ads, DailyReward = 3, LevelProgression);
KD_ENUM(PurchaseMethod, Coins, Rewarded);
KD_ENUM(RewardType, Reward2x);
KD_ENUM(GameCompleteRewardType, None, Bike);
KD_ENUM(DailyRewardTypes, None, Cash, KnockoutMode, Rider, RaceKeys, TournamentPasses, Bike, ChampionshipMode);

}  // namespace kd
