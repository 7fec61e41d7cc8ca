#pragma once

#include <filesystem>
#include <string>

#include "sounds/Signal.h"

namespace kd::synth {

/// Writes finished sounds as NAME.wav into one folder.
class Studio {
public:
    static constexpr double Peak = 0.9;

    explicit Studio(std::filesystem::path folder);

    void Save(const std::string& name, Signal signal, double peak = Peak) const;
    void SaveStereo(const std::string& name, const Signal& left, const Signal& right) const;
    std::filesystem::path PathOf(const std::string& name) const { return folder_ / (name + ".wav"); }

private:
    std::filesystem::path folder_;
};

void RecordBike(const Studio& studio);
void RecordInterface(const Studio& studio);
void RecordAmbience(const Studio& studio);
void RecordMusic(const Studio& studio);
/// `flite` is the speech synthesiser's path.
void RecordAnnouncer(const Studio& studio, const std::string& flite);

// Sounds that others are built from.
/// An engine whose crankshaft turns at `rpm`.
Signal Engine(double seconds, const Shape& rpm, Ends ends = Ends::Open);
Signal Crowd(double seconds, Ends ends);

}  // namespace kd::synth
