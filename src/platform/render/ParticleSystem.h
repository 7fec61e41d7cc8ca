#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace kd {

/// Emits camera-facing specks along its object's forward axis. A particle's path is worked out from its birth when it
/// is drawn, so frames that are not drawn pay for the births only.
class ParticleSystem final : public Drawable {
public:
    /// Null for a soft round dot.
    TexturePtr texture;
    Blend blend = Blend::Alpha;
    bool playOnEnable = true;
    /// False makes the particles move with the object.
    bool worldSpace = true;
    int maxParticles = 128;
    float drawDistance = 120;

    float emissionRate = 20;     // a second
    float emissionPerMetre = 0;  // of the object's travel
    int burst = 0;               // at each Play
    Vec3 boxSize{0};             // births are spread through this box,
    float ringRadius = 0;        // and round a circle about the forward axis
    float coneAngle = 10;        // degrees off the forward axis

    // Taken at birth.
    float lifetime = 1;
    float startSpeed = 1;
    float startSize = 0.3f;
    Color startColor = colors::White;
    float variation = 0.25f;     // of lifetime, speed and size, as a share either way
    float inheritVelocity = 0;   // share of the object's own
    std::vector<Color> palette;  // when given, each particle is tinted by one of these

    // Over a particle's life.
    Vec3 acceleration{0};
    float drag = 0;    // per second
    float growth = 1;  // the size at the end over that at the start
    /// The start colour is multiplied by white at birth and by this at the end.
    Color endTint = colors::White.WithAlpha(0);
    float fadeIn = 0.1f;  // share of the life
    float spin = 0;       // degrees a second at most, either way
    /// Above 0, a particle is a streak as long as this many seconds of its motion, and unseen while at rest.
    float stretch = 0;

    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const;

    void Submit(DrawQueue& queue) override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        double born;
        float lifetime;
        float size;
        float turn;  // -1..1
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void Spawn(Vec3 position, float age);

    std::vector<Particle> particles_;
    std::size_t oldest_ = 0;
    Random random_;
    Vec3 lastPosition_{0};
    Vec3 velocity_{0};
    float owed_ = 0;
    bool playing_ = false;
};

}  // namespace kd
