#pragma once

// The faces that a bike, and what it meets on the track, show to race control. Found with SceneObject::Find.

namespace kd {

class LapSystem;

class IMotorFinishRace {
public:
    virtual void FinishRace() = 0;
    virtual void EliminatePlayer() = 0;

protected:
    ~IMotorFinishRace() = default;
};

class IMotorDriving {
public:
    virtual void StartDriving() = 0;
    virtual void StopDriving() = 0;

protected:
    ~IMotorDriving() = default;
};

class ILapSystem {
public:
    virtual LapSystem* GetLapSystem() const = 0;

protected:
    ~ILapSystem() = default;
};

/// Something that the player's bike sets off, such as the finish line's fireworks.
class IGameobjectStatus {
public:
    virtual void ActivateObjects() = 0;

protected:
    ~IGameobjectStatus() = default;
};

}  // namespace kd
