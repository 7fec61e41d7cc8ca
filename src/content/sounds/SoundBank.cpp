/*
 * Turns tables of recordings, gains and parameter curves into the sound events that the mixer
 * plays by path. DefineEvents is the way in: it registers the effects of one recording, then the
 * crowd, the bike's loops, the music and the announcer's lines. The layered events hold several
 * recordings at once and leave it to curves over "RPM", "Speed", "Material", "Track" or "Position"
 * to say how loud each one is. The clip functions near the end go round the events and hand out
 * bare recordings.
 */
#include "content/sounds/SoundBank.h"

#include "foundation/data/GameEnums.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundEvent.h"
#include "platform/core/Format.h"

// The recordings are synthesised at build time, by tools/assets/sounds.

namespace kd::sounds {
namespace {

constexpr const char* MusicBus = "bus:/Music";
constexpr const char* EffectsBus = "bus:/SFX";
constexpr const char* EngineBus = "bus:/Engine";

// The names in the tables are file names without folder or extension: "purchase" is read from
// sounds/purchase.wav.
AudioClipPtr Clip(std::string_view name) {
    return AudioClip::FromAsset(fmt::format("sounds/{}.wav", name));
}

/// 1 while the parameter is one of the whole numbers `values`, which rise, and 0 otherwise.
ParameterCurve Selects(std::string parameter, const std::vector<int>& values) {
    ParameterCurve curve{std::move(parameter)};
    for (const int value : values) {
        // The value 2 adds (1.5, 0), (1.51, 1), (2.49, 1) and (2.5, 0), a plateau with steep
        // sides. Neighbours such as 1 and 2 meet at 1.5 with height 0, so x never falls as long as
        // the values rise.
        for (const Vec2 step : {Vec2(-0.5f, 0), Vec2(-0.49f, 1), Vec2(0.49f, 1), Vec2(0.5f, 0)}) {
            curve.points.emplace_back(float(value) + step.x, step.y);
        }
    }
    return curve;
}

/// An event of one recording, on the effects bus.
struct Effect {
    const char* path;
    const char* clip;
    float gain;
    bool loop = false;
    SoundRange range;
    float fade = 0;
};

// The fields go by position, so an entry with a fade must also give its loop and range, if only as
// {}, or name its fields as the confetti does.
constexpr Effect Effects[] = {
    {"event:/UI/Purchase", "purchase", 0.5f},
    {"event:/UI/Warning", "warning", 0.4f},
    {"event:/UI/PopUp", "popup", 0.35f},
    {"event:/UI/Launch", "launch", 0.65f},
    {"event:/UI/Garage", "garage", 0.5f},
    {"event:/UI/Settings", "settings", 0.35f},
    {"event:/UI/Store", "store", 0.45f},
    {"event:/Race/Countdown", "countdown", 0.4f},
    {"event:/Race/Start", "start", 0.4f},
    {"event:/Race/Complete", "complete", 0.55f},
    {"event:/Race/YouWin", "you_win", 0.6f},
    {"event:/Race/KnockedOut", "knocked_out", 0.5f},
    {"event:/Race/WrongWay", "wrong_way", 0.35f},
    {.path = "event:/Race/Confetti", .clip = "confetti", .gain = 0.5f, .fade = 0.3f},
    {KnockoutTick, "tick", 0.45f, true},
    {"event:/Bike/GearChange", "gear_change", 0.4f},
    {"event:/Bike/Crash", "crash", 0.6f, false, {12, 150}},
    {"event:/Bike/Skid", "squeal", 0.6f, true, {8, 80}, 0.1f},
    {Boost, "boost", 0.35f, false, {8, 70}, 0.2f},
    {KneeSparks, "sparks", 0.3f, true},
    {BirdsAmbience, "birds", 0.55f, true, {}, 1},
    {SeaAmbience, "sea", 0.7f, true, {}, 1},
    {WindAmbience, "gusts", 0.6f, true, {}, 1},
    {CityAmbience, "city", 0.6f, true, {}, 1},
};

// The pause and fail panels hold all other sound, and would otherwise swallow their own.
constexpr Effect PanelEffects[] = {
    {"event:/UI/ClickForward", "click_forward", 0.4f},
    {"event:/UI/ClickBack", "click_back", 0.4f},
    {"event:/Race/Failed", "failed", 0.6f},
};

// The one layer has no curves, so no parameter changes its loudness or pitch.
SoundEvent EventOf(const Effect& effect) {
    return {effect.path, EffectsBus, {{Clip(effect.clip), effect.gain}}, effect.loop, effect.range, effect.fade};
}

/// The crankshaft's speed against "RPM", which runs from 0 to 1000 in every gear. The curve steepens so that a
/// change between the close top gears is still a clear drop.
const ParameterCurve CrankSpeed{"RPM",
                                {{0, 1500}, {250, 3600}, {500, 5800}, {750, 8700}, {1000, 12900}, {1150, 14000}}};

struct EngineLayer {
    // Names the file, as in engine_3000, and divides CrankSpeed to give the pitch, so a recording
    // plays unchanged where that curve reaches this number.
    int crankSpeed;
    /// The "RPM" at which this recording is heard alone.
    float centre;
};
// The centres must rise, as they become the x values of the cross-fade curves in this order. Each
// lies close to where CrankSpeed reaches the layer's own speed: 3000 falls at about 179 on the
// straight line from (0, 1500) to (250, 3600), hence 180. A change to CrankSpeed therefore calls
// for new centres, or recordings would be heard alone at a shifted pitch.
constexpr EngineLayer EngineLayers[] = {{1500, 0}, {3000, 180}, {5400, 450}, {8400, 720}, {12000, 950}};

SoundEvent Engine(std::string path, float gain) {
    SoundEvent engine{.path = std::move(path), .bus = EngineBus, .loop = true, .fade = 0.15f};
    const ParameterCurve loudness{"RPM", {{0, 0.5f}, {400, 0.75f}, {1000, 1}}};
    for (const EngineLayer& layer : EngineLayers) {
        ParameterCurve share{"RPM"};
        // Gives 1 at the layer's own centre and 0 at the others; the layer of 3000 starts as (0,
        // 0), (180, 1), (450, 0), (720, 0), (950, 0). The test compares addresses, so both loops
        // have to run by reference.
        for (const EngineLayer& other : EngineLayers) share.points.emplace_back(other.centre, &other == &layer);
        // Equal power: the recordings are not in phase, so a straight cross-fade would dip halfway.
        for (std::size_t i = share.points.size() - 1; i > 0; --i) {
            // Going from the back keeps an insertion from shifting the pairs still to come.
            // Between (0, 0) and (180, 1) the new point is (90, 0.71); the neighbouring layer has
            // 0.71 there too, and the two squares add up to 1. Between two zeros it stays 0.
            const Vec2 middle = (share.points[i - 1] + share.points[i]) / 2.0f;
            share.points.insert(share.points.begin() + long(i), {middle.x, std::sqrt(middle.y)});
        }
        // A copy, as each layer divides it by its own speed. The recording of 3000 runs from 0.5
        // at "RPM" 0 to 4.3 at 1000.
        ParameterCurve pitch = CrankSpeed;
        for (Vec2& point : pitch.points) point.y /= float(layer.crankSpeed);
        engine.layers.push_back({Clip(fmt::format("engine_{}", layer.crankSpeed)), gain, {share, loudness}, {pitch}});
    }
    return engine;
}

void DefineBike() {
    // The player and the opponents share recordings and curves. Only the path, gain, range and
    // detune differ, so a change in Engine is heard on both.
    SoundEvent player = Engine("event:/Bike/Engine", 0.36f);
    player.range = {12, 400};
    Audio::Define(player);

    SoundEvent opponent = Engine(OpponentEngine, 0.38f);
    opponent.range = {6, 140};
    opponent.detune = 0.06f;
    Audio::Define(opponent);

    // The "Speed" curves end at 1, so the parameter is a fraction and not km/h. At 0 the wind is
    // silent although its loop goes on.
    const ParameterCurve rush{"Speed", {{0, 0}, {0.3f, 0.15f}, {0.7f, 0.6f}, {1, 1}}};
    const ParameterCurve rushPitch{"Speed", {{0, 0.6f}, {1, 1.4f}}};
    Audio::Define({"event:/Bike/Wind", EffectsBus, {{Clip("wind"), 0.9f, {rush}, {rushPitch}}}, true});

    const ParameterCurve roll{"Speed", {{0, 0}, {0.15f, 0.55f}, {1, 1}}};
    const ParameterCurve rollPitch{"Speed", {{0, 0.55f}, {1, 1.5f}}};
    SoundEvent surface{.path = "event:/Bike/Surface", .bus = EffectsBus, .loop = true, .fade = 0.2f};
    const std::pair<const char*, float> materials[] = {
        {"tarmac", 0.12f}, {"grass", 0.5f}, {"gravel", 0.6f}, {"kerb", 0.4f}};
    for (const auto& [clip, gain] : materials) {
        // The count of layers before this one is added serves as its "Material" number: tarmac 0,
        // grass 1, gravel 2, kerb 3. The order of the list above is thus part of its meaning.
        surface.layers.push_back(
            {Clip(clip), gain, {roll, Selects("Material", {int(surface.layers.size())})}, {rollPitch}});
    }
    Audio::Define(surface);
}

void DefineMusic() {
    Audio::Define({"event:/Music/Menu", MusicBus, {{Clip("music_menu"), 0.45f}}, true, {}, 0.5f});

    // Until a tune is chosen there is none, which leaves the intro to the announcer.
    const auto tune = [](const char* clip, const std::vector<int>& tracks) {
        return SoundLayer{Clip(clip), 0.36f, {Selects("Track", tracks)}};
    };
    // The lists cover 1 to 10 without overlap, so each track has one tune. A number in two lists
    // would play both at once, and one in none would be silent.
    const std::vector tunes{tune("music_redline", {1, 4, 7, 10}), tune("music_slipstream", {2, 5, 8}),
                            tune("music_apex", {3, 6, 9})};
    Audio::Define({TrackMusic, MusicBus, tunes, true, {}, 0.8f});

    SoundEvent podium{.path = Podium, .bus = EffectsBus, .fade = 0.5f};
    // Place 2 is heard from 1.5 to 2.5; a place outside 1 to 3 falls on no plateau and gets no
    // fanfare.
    for (const int place : {1, 2, 3}) {
        podium.layers.push_back({Clip(fmt::format("podium_{}", place)), 0.65f, {Selects("Position", {place})}});
    }
    Audio::Define(podium);
}

void DefineAnnouncer() {
    std::vector<std::string> lines{"Knockout", "Duel"};
    for (const TrackNames track : ValuesOf<TrackNames>()) lines.push_back(NameOf(track));
    for (const std::string& line : lines) {
        // The path keeps the capitals while the file name loses them: "Knockout" is
        // event:/Voice/Knockout and sounds/voice_knockout.wav. A new value in TrackNames therefore
        // needs a recording of its name.
        Audio::Define({.path = "event:/Voice/" + line,
                       .bus = EffectsBus,
                       .layers = {{Clip("voice_" + ToLower(line)), 0.8f}},
                       .fade = 0.2f});
    }
}

}  // namespace

AudioClipPtr TyreSqueal() {
    return Clip("brake_squeal");
}

AudioClipPtr GrassRoll() {
    return Clip("grass_spray");
}

AudioClipPtr GravelRoll() {
    return Clip("gravel_spray");
}

void DefineEvents() {
    // AddEmitter calls this for each emitter, so repeated calls have to cost little. One event
    // stands for the whole set and must stay among those defined below.
    if (Audio::IsDefined(TrackMusic)) return;
    for (const Effect& effect : Effects) Audio::Define(EventOf(effect));
    for (const Effect& effect : PanelEffects) {
        SoundEvent event = EventOf(effect);
        event.ignoresPause = true;
        Audio::Define(event);
    }
    SoundEvent crowd = EventOf({"event:/Ambience/Crowd", "crowd", 0.35f, true, {30, 220}, 1.5f});
    crowd.detune = 0.04f;
    Audio::Define(crowd);
    DefineBike();
    DefineMusic();
    DefineAnnouncer();
}

}  // namespace kd::sounds
