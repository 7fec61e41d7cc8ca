/*
 * Turns four songs written as text into seamless stereo loops. For each song an Arrangement
 * renders the verse, the chorus and the verse's chords without a tune, one after another, onto
 * five mono looped tracks. The constructor does all of this, so the tracks are complete before
 * Channel mixes them. The chord list drives the accompaniment bar by bar, and the bass and guitar
 * patterns reach their instruments as note text made by Riff.
 */
#include <array>
#include <sstream>

#include "sounds/Instruments.h"
#include "sounds/Studio.h"

namespace kd::synth {
namespace {

constexpr int StepsPerBar = 16;
constexpr int BarsPerSection = 8;

/// Eight bars.
struct Section {
    /// A chord for each bar: its bass note, and "m" for a minor one.
    std::string_view chords;
    // NOTE:STEPS pairs: "E5:6 D5:2 C5:4 A4:4" lasts 6 + 2 + 4 + 4 = 16 steps, one bar. An empty
    // tune brings the arpeggio forward instead.
    std::string_view tune;
};

/// One character for each sixteenth of a bar. A drum is hit on "x". The bass plays the root on "x" and its octave on
/// "o", the guitar strikes on "x", and "-" holds either.
struct Groove {
    std::string_view kick, snare, hats, bass, guitar;
};

/// Played as the verse, the chorus, then the verse's chords alone.
struct Song {
    std::string name;
    double beatsPerMinute;
    Groove groove;
    Section verse;
    Section chorus;
};

const Song Songs[] = {
    {"menu",
     112,
     {"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.xx", "x--x--x-x--x--o-", "x-----x---------"},
     {"A1m F1 C2 G1 A1m F1 G1 E2m",
      "E5:6 D5:2 C5:4 A4:4  C5:6 D5:2 C5:4 A4:4  G4:4 C5:4 E5:4 G5:4  D5:12 -:4 "
      "E5:6 D5:2 C5:4 A4:4  C5:6 D5:2 F5:4 E5:4  D5:6 B4:2 G4:4 D5:4  B4:12 -:4"},
     {"F1 G1 A1m C2 F1 G1 E2 E2",
      "A5:6 G5:2 F5:4 E5:4  D5:6 E5:2 G5:8  E5:3 A5:3 B5:2 C6:4 B5:2 A5:2  G5:12 E5:2 G5:2 "
      "A5:6 G5:2 F5:4 A5:4  B5:6 A5:2 G5:4 D5:4  E5:6 G#5:6 B5:4  E5:12 -:4"}},
    {"redline",
     150,
     {"x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "x-x-x-x-x-x-x-o-", "x--x--x-x-x-x-x-"},
     {"E2m E2m C2 D2 E2m E2m C2 B1",
      "E4:2 G4:2 B4:2 E5:4 D5:2 B4:4  G4:2 A4:2 B4:8 -:4  C5:3 B4:3 G4:2 E4:4 G4:4  A4:3 B4:3 A4:2 F#4:4 D4:4 "
      "E4:2 G4:2 B4:2 E5:4 F#5:2 G5:4  F#5:2 E5:2 B4:8 -:4  C5:3 D5:3 E5:2 G5:4 E5:4  F#5:6 D#5:6 B4:4"},
     {"C2 G1 D2 E2m C2 G1 D2 B1",
      "G5:6 E5:6 G5:4  B5:6 A5:2 G5:4 D5:4  F#5:6 G5:2 A5:4 F#5:4  E5:12 -:4 "
      "G5:6 E5:6 C6:4  B5:6 A5:2 G5:4 B5:4  A5:6 G5:2 F#5:4 A5:4  B5:8 F#5:4 D#5:4"}},
    {"slipstream",
     138,
     {"x...x...x...x...", "....x.......x...", "..xx..xx..xx..xx", "x.oxx.oxx.oxx.ox", "x-------........"},
     {"D2m Bb1 F2 C2 D2m Bb1 G1m A1",
      "A4:3 D5:3 F5:2 E5:3 D5:3 A4:2  Bb4:3 D5:3 F5:6 -:4  A4:3 C5:3 F5:2 G5:3 F5:3 C5:2  E5:12 -:4 "
      "A4:3 D5:3 F5:2 E5:3 D5:3 A4:2  Bb4:3 D5:3 F5:6 G5:2 F5:2  D5:6 Bb4:6 D5:4  C#5:8 E5:8"},
     {"Bb1 C2 D2m F2 Bb1 C2 A1 A1",
      "F5:4 F5:2 G5:4 F5:2 D5:4  E5:4 E5:2 G5:4 E5:2 C5:4  D5:3 F5:3 A5:10  C6:6 A5:6 F5:4 "
      "Bb5:4 Bb5:2 A5:4 G5:2 F5:4  G5:4 G5:2 F5:4 E5:2 G5:4  A5:6 E5:6 C#5:4  A4:12 -:4"}},
    {"apex",
     160,
     {"x.....x...x.....", "....x.......x..x", "x.x.x.xxx.x.x.xx", "x--x--x---x-o-x-", "x--x--x---x-----"},
     {"G1m G1m Eb2 F2 G1m Bb1 C2m D2",
      "D5:2 D5:2 -:2 Bb4:4 C5:2 D5:4  G5:6 F5:2 D5:8  Eb5:2 Eb5:2 -:2 Bb4:4 Eb5:2 G5:4  F5:6 C5:6 A4:4 "
      "D5:2 D5:2 -:2 Bb4:4 C5:2 D5:4  F5:6 G5:2 F5:4 D5:4  Eb5:6 D5:2 C5:4 Eb5:4  D5:12 -:4"},
     {"Eb2 Bb1 F2 G1m Eb2 Bb1 F2 D2",
      "G5:8 Bb5:4 G5:4  F5:8 D5:4 F5:4  A5:6 Bb5:2 C6:4 A5:4  Bb5:6 A5:2 G5:8 "
      "G5:8 Bb5:4 Eb6:4  D6:6 C6:2 Bb5:8  C6:6 Bb5:2 A5:4 F5:4  F#5:8 A5:8"}},
};

/// Plays a song's parts onto looped tracks, and mixes them down.
class Arrangement {
public:
    // A beat is 60 / beatsPerMinute seconds and holds four steps, hence 15. At 150 beats a minute
    // a step is 0.1 s, a section 12.8 s and the whole loop 38.4 s.
    explicit Arrangement(const Song& song) : song_(song), step_(15 / song.beatsPerMinute) {
        AddSection(0, song.verse);
        AddSection(1, song.chorus);
        AddSection(2, {song.verse.chords, ""});
        // Doubles the chorus tune an octave down, at about half the lead's level.
        melody_.Add(Play(Lead, song.chorus.tune, step_, -12), SectionSeconds(), 0.22);
    }

    /// `side` is -1 for the left channel and 1 for the right.
    Signal Channel(int side) const {
        // Starts from a copy, so the tracks stay untouched for the other side. The arpeggio leans
        // right (0.5 against 1.5), and its echoes come after three steps on the left and four on
        // the right.
        Signal mix = Signal(melody_).Add(arpeggio_, 0, 1 + 0.5 * side).Echo((side < 0 ? 3 : 4) * step_, 0.28);
        // The guitar is louder on the left (1.3 against 0.7) and 17 ms late on the right, which
        // widens it. Different reverb sizes keep the two tails from being alike.
        mix.Add(guitar_, side < 0 ? 0 : 0.017, 1 - 0.3 * side).Add(pad_).Reverb(1.5, 0.35, 1.3 + 0.08 * side);
        // The rhythm joins after the echo and reverb, so drums and bass stay dry and equal on both
        // sides.
        return mix.Add(rhythm_).Filter(Band::High, 35).Drive(1.3);
    }

private:
    static constexpr int Sections = 3;

    double SectionSeconds() const { return BarsPerSection * StepsPerBar * step_; }
    // Looped, so that whatever rings past the last bar is folded back into the first.
    Signal Track() const { return Signal(Sections * SectionSeconds(), Ends::Looped); }

    void AddSection(int index, const Section& section) {
        const double start = index * SectionSeconds();
        melody_.Add(Play(Lead, section.tune, step_), start, 0.42);
        rhythm_.Add(Cymbal(2), start, 0.25);
        std::istringstream chords{std::string(section.chords)};
        int bar = 0;
        // The bar number alone decides where a chord lands, so a list must hold exactly eight
        // chords to fill its section without running into the next.
        for (std::string chord; chords >> chord; ++bar) {
            const double at = start + bar * StepsPerBar * step_;
            AddDrums(at, bar == BarsPerSection - 1);
            AddChord(at, chord, section.tune.empty());
        }
    }

    void AddDrums(double at, bool fill) {
        const auto hit = [&](const Signal& drum, std::string_view pattern, double gain) {
            for (int i = 0; i < StepsPerBar; ++i) {
                // Patterns are indexed up to step 15 unchecked, so they need 16 characters. Odd
                // steps are played softer, to give the beat an accent.
                if (pattern[i] == 'x') rhythm_.Add(drum, at + i * step_, gain * (i % 2 ? 0.65 : 1));
            }
        };
        hit(kick_, song_.groove.kick, 0.62);
        // The last bar of a section swaps the song's snare pattern for a fill that leads into the
        // next section.
        hit(snare_, fill ? "....x...x.xxxxxx" : song_.groove.snare, 0.4);
        hit(hat_, song_.groove.hats, 0.17);
    }

    // The chord is taken by value because its "m" is cut off before the note is looked up. For
    // "E2m" the bass plays from E2, the guitar from E3, and the pad holds E4, G4 and B4.
    void AddChord(double at, std::string chord, bool arpeggioLeads) {
        const bool minor = chord.ends_with('m');
        if (minor) chord.pop_back();
        const int third = minor ? 3 : 4;
        const int root = NoteNumber(chord) - NoteNumber("C0");
        rhythm_.Add(Play(Bass, Riff(song_.groove.bass), step_, root), at, 0.27);
        guitar_.Add(Play(Guitar, Riff(song_.groove.guitar), step_, root + 12), at, 0.15);
        for (const int interval : {0, third, 7}) {
            pad_.Add(Play(Pad, Riff("x---------------"), step_, root + 24 + interval), at, 0.09);
        }
        // Eight semitone offsets, played twice a bar; a minor chord gives 0 7 12 15 7 12 19 12.
        const std::array figure{0, 7, 12, 12 + third, 7, 12, 19, 12};
        for (int i = 0; i < StepsPerBar; ++i) {
            const int note = root + 24 + figure[i % figure.size()];
            arpeggio_.Add(Play(Pluck, Riff("x"), step_, note), at + i * step_, arpeggioLeads ? 0.26 : 0.1);
        }
    }

    /// A groove's pattern as notes on the root C0, to be transposed.
    static std::string Riff(std::string_view pattern) {
        std::string notes;
        for (std::size_t i = 0; i < pattern.size();) {
            // A note runs up to the next character that is not "-", or to the end of the pattern.
            // So "x--x--x-x--x--o-" becomes "C0:3 C0:3 C0:2 C0:3 C0:3 C1:2", while each "." makes
            // a rest of its own, "-:1".
            const std::size_t end = std::min(pattern.find_first_not_of('-', i + 1), pattern.size());
            notes += (pattern[i] == '.' ? "-:" : (pattern[i] == 'o' ? "C1:" : "C0:")) + std::to_string(end - i) + " ";
            i = end;
        }
        return notes;
    }

    // Held by reference, so the song must outlive the arrangement.
    const Song& song_;
    double step_;  // seconds
    // Rendered once and then added again for every hit.
    Signal kick_ = Kick(), snare_ = Snare(), hat_ = Cymbal(0.07);
    // These must be declared after step_, because Track() reads it to work out the length.
    Signal rhythm_ = Track(), guitar_ = Track(), pad_ = Track(), arpeggio_ = Track(), melody_ = Track();
};

}  // namespace

void RecordMusic(const Studio& studio) {
    for (const Song& song : Songs) {
        const Arrangement arrangement(song);
        studio.SaveStereo("music_" + song.name, arrangement.Channel(-1), arrangement.Channel(1));
    }
}

}  // namespace kd::synth
