#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace kd {

class SceneObject;

/// Names a state or a parameter by the hash of its name. A name converts to it.
struct AnimationId {
    std::uint32_t hash = 0;

    constexpr AnimationId() = default;
    constexpr AnimationId(std::string_view name) : hash(2166136261u) {
        for (const char letter : name) hash = (hash ^ std::uint8_t(letter)) * 16777619u;
    }
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}
    bool operator==(const AnimationId&) const = default;
};

/// A value over a clip's normalised time, eased from key to key and flat beyond the first and the last.
struct AnimationKeys {
    struct Key {
        float time;  // 0..1, rising
        Vec3 value;
    };
    std::vector<Key> keys;

    Vec3 At(float time) const;
};

/// One movement. It may use any mix of the three kinds of track.
struct AnimationClip {
    /// Moves a descendant by name, or the animator's own object when the name is empty. A list may be left empty.
    struct ObjectTrack {
        std::string target;
        AnimationKeys position;
        AnimationKeys angles;
        AnimationKeys scale;
    };
    /// Raised when playback passes its time, in either direction.
    struct Cue {
        float time = 0;  // 0..1
        std::function<void(SceneObject& animated)> call;
    };

    std::string name;
    /// In seconds. A clip of length 0 is scrubbed: it stays at whatever time it is given, even beyond 1.
    float length = 1;
    bool loops = false;

    std::vector<ObjectTrack> objects;
    /// Sets anything else, such as a colour or a fill, from the normalised time.
    std::function<void(SceneObject& animated, float time)> drive;
    /// Fills the local poses of the Skeleton on the animator's object; they arrive at rest. Cross-fades blend these.
    std::function<void(float time, std::vector<Pose>& bones)> pose;
    std::vector<Cue> cues;  // in rising time
};

struct AnimationTransition {
    enum class When { ClipEnds, Triggered, Equals };

    std::string from;  // empty for any other state
    std::string to;
    When when = When::ClipEnds;
    AnimationId parameter;
    float value = 0;  // for Equals; a bool is 0 or 1
    float fade = 0;   // seconds
};

/// The states of an animator, each a clip of that name, and the ways between them. The first plays at the start.
struct AnimationSet {
    std::vector<AnimationClip> states;
    std::vector<AnimationTransition> transitions;
    /// When set, this float parameter multiplies the speed. It counts as 1 until written, and may be negative.
    AnimationId speedParameter;
};

using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

inline AnimationSetPtr ShareAnimations(AnimationSet set) {
    return std::make_shared<const AnimationSet>(std::move(set));
}

}  // namespace kd
