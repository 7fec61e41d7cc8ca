#pragma once

#include "platform/audio/Audio.h"
#include "support/EngineTest.h"

namespace kd {

/// Measures of a recording, with 1 for full scale.
struct Heard {
    Pcm pcm;

    float Peak() const;
    /// The root mean square of one channel; 0 is the left.
    float Loudness(int channel = 0) const;
    /// The amplitude of one frequency in the left channel.
    float Strength(float hertz) const;
    /// The strongest frequency in the range, to 2 Hz.
    float Pitch(float low, float high) const;
    /// The greatest difference between neighbouring samples of the left channel: a click is a large one.
    float LargestStep() const;
};

/// An engine that mixes into memory.
class SoundTest : public EngineTest {
protected:
    SoundTest();

    /// What is heard in the `seconds` that follow a moment for fades to end.
    Heard Record(float seconds = 0.25f);
};

}  // namespace kd
