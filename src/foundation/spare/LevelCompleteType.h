#pragma once

namespace kd {

/// A rule by which a level counts as complete.
struct LevelCompleteType {
    virtual ~LevelCompleteType() = default;
    virtual bool LevelComplete() const { return true; }
};

struct TimeCompleteType : LevelCompleteType {
    float time = 0;  // seconds
};

struct Position1CompleteType : LevelCompleteType {
    int position = 1;
};

}  // namespace kd
