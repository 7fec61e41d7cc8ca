#pragma once

#include "platform/scene/Component.h"

namespace kd {

KD_ENUM(LevelProgression, Level_Start = 0, Level_Complete = 1);
/// A cup or a mode, as the older analytics name it.
KD_ENUM(Index, Rookie = 0, Ameture = 1, State = 2, National = 3, World = 4, Knockout = 5, Champion = 6);

/// Base of a back-end of the older analytics. As it stands, it sends nothing.
class GameAnalytics : public Component {
public:
    std::string version;
    bool ShowAnalytics = true;

    virtual void SetVersion(const std::string& /*appVersion*/) {}
    virtual void InitializeSdk() {}
    virtual void GameBegin() {}
    virtual void SendCustomEvent(const std::string& /*text*/) {}
    virtual void SendCustomEvent(const std::string& /*text*/, int /*levelNumber*/) {}
    virtual void SendCustomEvent(const std::string& /*text*/, Index /*index*/, int /*levelNumber*/) {}
    virtual void ProgressionEvent(LevelProgression /*eventName*/, Index /*cupMode*/, int /*levelNumber*/) {}
    virtual void AnalyticsLevelUp(int /*number*/) {}
};

class BuiltInAnalytics : public GameAnalytics {};
class GameServiceAnalytics : public GameAnalytics {};

}  // namespace kd
