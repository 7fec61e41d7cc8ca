/*
 * Defines the rider's animations as functions from time to a posture, instead of recorded frames.
 * Small functions build the postures, Clip wraps them as clips that pose the bones, and the four
 * functions at the end gather clips and transitions into cached sets for riding, the grid, the
 * menu and the podium. In clips with a length, time runs from 0 to 1; in the two riding turns it
 * counts steps of lean. Left-hand versions are mostly mirrored from the right, so a change to one
 * side usually alters both.
 */
#include "content/models/RiderAnimations.h"

#include "content/models/BikeModel.h"
#include "content/models/ModelDetail.h"
#include "content/models/RiderPosture.h"

namespace kd::riderAnimations {
namespace {

using Limb = RiderPosture::Limb;
using When = AnimationTransition::When;
using Motion = std::function<RiderPosture(float time)>;

constexpr float AnkleHeight = 0.10f;

// Time 1 is a full cycle, so a whole number of swings ends where it began and a looping clip does
// not jump.
float Wave(float time, float swings = 1) {
    return std::sin(2 * Pi * time * swings);
}

// Stays at 0 before `from` and at 1 after `to`, so callers can pass times outside the range.
float Ease(float from, float to, float time) {
    return glm::smoothstep(from, to, time);
}

AnimationClip Clip(std::string name, float length, bool loops, Motion motion) {
    return {.name = std::move(name), .length = length, .loops = loops, .pose = [motion](float time, auto& bones) {
                motion(time).Apply(bones);
            }};
}

// On the bike.

RiderPosture Astride(Vec3 hips, float hipsPitch, float chestPitch, Vec3 elbow) {
    // The hands come from the grips themselves, so they stay on the handlebar however the hips and
    // chest are set.
    const Pose wrist = WristOnGrip(1);
    const Limb hand{wrist.position, elbow, wrist.rotation, 1};
    const Limb foot{BikeFrame::FootPeg + Vec3(0.025f, 0.145f, -0.055f), {0.3f, 0.2f, 1}, Euler(26, 8, 0), 1};
    // The order is hips, hip angles, chest angles, gaze, left hand, right hand, left foot, right
    // foot. Only the right limbs are worked out; the left ones are their mirror images.
    return {hips, {hipsPitch, 0, 0}, {chestPitch, 0, 0}, {6, 0, 0}, hand.Mirrored(), hand, foot.Mirrored(), foot};
}

RiderPosture SittingUp() {
    return Astride({0, 1.06f, -0.30f}, 38, 18, {1, -0.6f, -0.3f});
}

RiderPosture Tucked() {
    RiderPosture posture = Astride({0, 1.075f, -0.39f}, 56, 24, {0.75f, -1, -0.3f});
    posture.gaze.x = 16;
    return posture;
}

Limb RightFootDown(float z) {
    // The ankle is higher than AnkleHeight because the foot is pitched by 30 degrees and rests on
    // its toes.
    return {{0.35f, 0.175f, z}, {0.5f, 0, 1}, Euler(30, 14, 0), 1};
}

RiderPosture Waiting(float time) {
    // The hips shift 5 cm to the left, over the foot that is on the ground, and the chest breathes
    // by 1.5 degrees.
    RiderPosture posture = Astride({-0.05f, 1.04f, -0.26f}, 30, 22 + 1.5f * Wave(time), {1, -0.7f, -0.4f});
    posture.hipsAngles.z = 5;
    posture.chestAngles.z = -7;
    posture.leftFoot = RightFootDown(-0.2f).Mirrored();
    return posture;
}

/// `time` counts the lean in steps of 15 degrees: the rider slides off the seat, and at last puts the knee down.
RiderPosture HangingOffRight(float time) {
    // Starting from the tuck keeps the hands on the grips and the feet on the pegs; below, only
    // the bends and one foot's angle change for the limbs.
    RiderPosture off = Tucked();
    off.hips = {0.19f, 1.04f, -0.34f};
    off.hipsAngles = {50, 10, -6};
    off.chestAngles = {22, 4, -8};
    off.gaze = {10, 14, 26};
    off.rightHand.bend = {0.8f, -1, -0.2f};
    off.leftHand.bend = {-0.6f, 0.1f, -0.4f};
    off.rightFoot.bend = {1, -0.1f, 0.5f};
    off.rightFoot.rotation = Euler(30, 40, 0);
    off.leftFoot.bend = {-0.62f, 0.3f, 1};
    // The rider is halfway off at 1.2 steps, or 18 degrees, and fully off from 2.4 steps, or 36
    // degrees.
    return Lerp(Tucked(), off, Ease(0, 2.4f, time));
}

RiderPosture Paddling(float time) {
    RiderPosture posture = Astride({0, 1.03f, -0.26f}, 30, 20, {1, -0.7f, -0.4f});
    posture.gaze = {10, -55, 0};
    // The feet move in opposite directions: when the right one is at -0.06, the left one is at
    // -0.38.
    posture.rightFoot = RightFootDown(-0.22f + 0.16f * Wave(time));
    posture.leftFoot = RightFootDown(-0.22f - 0.16f * Wave(time)).Mirrored();
    posture.rightFoot.end.y += 0.06f * std::max(Wave(time + 0.25f), 0.0f);
    posture.leftFoot.end.y += 0.06f * std::max(-Wave(time + 0.25f), 0.0f);
    return posture;
}

/// Out of the waiting posture into a changed one, and back.
AnimationClip Fidget(std::string name, std::function<void(RiderPosture&, float time)> change) {
    return Clip(std::move(name), 3.6f, false, [change](float time) {
        // `change` gets a posture that already waits and breathes, so it needs to set only what
        // differs.
        RiderPosture changed = Waiting(time);
        change(changed, time);
        // The weight is 0 at both ends and 1 between 0.22 and 0.78 of the clip, so a fidget starts
        // and ends in the waiting posture. Each blend takes about 0.8 of the 3.6 seconds.
        return Lerp(Waiting(time), changed, Ease(0, 0.22f, time) - Ease(0.78f, 1, time));
    });
}

/// Lets go of the handlebar and sits back, with the hands on the thighs.
void SitBack(RiderPosture& posture) {
    posture.hipsAngles.x = 8;
    posture.chestAngles.x = 6;
    // Members left out of the braces return to their defaults, so the wrist does not keep the
    // angle it had on the grip.
    posture.rightHand = {{0.22f, 1.06f, -0.04f}, {1, 0, -0.6f}};
    posture.leftHand = posture.rightHand.Mirrored();
}

// The names serve twice: OnTheGrid uses each as the state and as the trigger that starts it.
std::vector<AnimationClip> Fidgets() {
    return {
        Fidget("1", [](RiderPosture& p, float time) { p.gaze.y = 55 * Wave(time); }),
        Fidget("2",
               [](RiderPosture& p, float time) {  // snaps the visor shut
                   p.leftHand = {{-0.1f, 1.5f + 0.04f * Wave(time, 2), 0.36f}, {-1, -1, 0}};
               }),
        Fidget("3",
               [](RiderPosture& p, float time) {  // waves to the stands
                   SitBack(p);
                   p.gaze = {-6, 35, 0};
                   p.rightHand = {{0.42f + 0.1f * Wave(time, 5), 1.95f, -0.05f}, {1, -0.5f, 0}};
               }),
        Fidget("4",
               [](RiderPosture& p, float time) {  // tugs a glove tight
                   SitBack(p);
                   p.gaze.x = 28;
                   p.rightHand = {{0.04f, 1.36f, 0.1f}, {1, -1, 0}};
                   p.leftHand = {{-0.1f, 1.29f + 0.025f * Wave(time, 4), 0.06f}, {-1, -0.7f, 0}};
               }),
        Fidget("5",
               [](RiderPosture& p, float time) {  // loosens the neck
                   SitBack(p);
                   // The nod is a quarter swing ahead of the tilt, so the head rolls in a circle
                   // instead of rocking along a line.
                   p.gaze = {14 * Wave(time + 0.125f, 2), 0, 22 * Wave(time, 2)};
               }),
        Fidget("6",
               [](RiderPosture& p, float) {  // tries the tuck
                   p.hipsAngles.x = 50;
                   p.gaze.x = 14;
               }),
        Fidget("7",
               [](RiderPosture& p, float) {  // looks back at the field
                   // Added rather than set, so that the breathing and the sideways lean of the
                   // waiting posture remain.
                   p.chestAngles += Vec3(-16, -28, 0);
                   p.gaze.y = -105;
                   p.leftHand = {{-0.26f, 1.08f, -0.2f}, {-1, 0, -0.6f}};
               }),
    };
}

// On foot.

RiderPosture Standing(float time) {
    // Two breaths to one sway: in the 8 second clip, a breath takes 4 seconds. The feet stay put
    // while the hips move over them.
    const float breath = Wave(time, 2), sway = Wave(time);
    const Limb hand{{0.31f, 0.945f + 0.004f * breath, 0.06f}, {0.5f, 0, -1}};
    const Limb foot{{0.17f, AnkleHeight, 0}, {0.25f, 0, 1}, Euler(0, 12, 0), 1};
    return {{0.015f * sway, 1.005f, 0},
            {0, 0, sway},
            {-2 + breath, 0, -1.5f * sway},
            {0, 14 * Wave(time + 0.2f), 0},
            hand.Mirrored(),
            hand,
            foot.Mirrored(),
            foot};
}

/// One cycle covers what the menu's rider walks in WalkCycle seconds, so that the feet do not slide.
constexpr float WalkCycle = 1.45f;

RiderPosture Walking(float time) {
    // Stance is the part of the cycle in which a foot is on the ground. At 0.6 m/s it passes back
    // under the body by 0.6 * 1.45 * 0.6, about 0.52 m, in that time. A change of walking speed
    // must be made here too.
    constexpr float Stance = 0.6f, Stride = 0.6f * WalkCycle * Stance;
    const auto foot = [&](float phase) {
        // Wrapped, because the left foot is asked for half a cycle ahead and would pass 1.
        phase = Repeat(phase, 1);
        const float swing = InverseLerp(Stance, 1, phase);
        // Goes evenly from half a stride ahead to half a stride behind during the stance, then
        // eases forward again, so phase 1 meets phase 0.
        const float z = Stride * (0.5f - std::min(phase / Stance, 1.0f) + Ease(0, 1, swing));
        // The heel starts to rise at 0.4, before the foot leaves the ground at 0.6, is highest at
        // 0.65 and is down again at 0.95.
        const float heelLift = Ease(0.4f, 0.65f, phase) - Ease(0.65f, 0.95f, phase);
        return Limb{{0.115f, AnkleHeight + 0.085f * heelLift, z}, {0.1f, 0, 1}, Euler(26 * heelLift, 6, 0), 1};
    };
    const auto hand = [](float swing) {
        return Limb{{0.29f, 0.945f + 0.02f * swing, 0.05f + 0.14f * swing}, {0.4f, 0, -1}};
    };
    // At time 0 the right foot is foremost and this is 1, which puts the left hand forward and the
    // right hand back.
    const float swing = Wave(time + 0.25f);
    // The hips dip twice in a cycle, lowest at 0 and 0.5, when the feet are furthest apart.
    return {{0.018f * Wave(time), 0.985f - 0.016f * Wave(time + 0.125f, 2), 0},
            {3, -5 * swing, 0},
            {0, 9 * swing, 0},
            Vec3(0),
            hand(swing).Mirrored(),
            hand(-swing),
            foot(time + 0.5f).Mirrored(),
            foot(time)};
}

RiderPosture TurningRight(float time) {
    // Only 40 percent of the walk is mixed in, which leaves small steps on the spot.
    RiderPosture posture = Lerp(Standing(0), Walking(time), 0.4f);
    posture.chestAngles.y += 18;
    posture.gaze.y = 40;
    return posture;
}

RiderPosture Champion(float time) {
    RiderPosture posture = Standing(0);
    // Only the upper half of the bounce lifts the feet. At the top the hips rise 0.125 and the
    // feet 0.14; at the bottom the hips sink 0.135 over planted feet, which bends the knees.
    const float bounce = Wave(time, 2), jump = std::max(bounce, 0.0f) * 0.14f;
    posture.hips.y += bounce * 0.13f - 0.005f;
    posture.chestAngles.x = -8 * bounce;
    posture.gaze = {-12, 20 * Wave(time), 0};
    posture.rightHand = {{0.42f, 1.88f + 0.28f * bounce, 0.1f}, {1, -0.6f, 0}};
    posture.rightFoot.end.y += jump;
    posture.leftHand = posture.rightHand.Mirrored();
    // Mirrored after the right foot has been raised, so both feet leave the ground together.
    posture.leftFoot = posture.rightFoot.Mirrored();
    return posture;
}

RiderPosture RunnerUp(float time) {
    RiderPosture posture = Standing(time);
    posture.rightHand = {{0.42f + 0.13f * Wave(time, 4), 1.95f, 0.12f}, {1, -0.6f, 0}};
    posture.leftHand = {{-0.24f, 1.12f, 0.06f}, {-1, 0, -0.4f}};
    return posture;
}

RiderPosture Applauding(float time) {
    RiderPosture posture = Standing(time);
    // The wrist swings between 0.07 and 0.19 from the middle, and mirroring brings the hands
    // together 8 times in a clip.
    posture.rightHand = {{0.13f + 0.06f * Wave(time, 8), 1.36f, 0.32f}, {1, -1, -0.3f}};
    posture.leftHand = posture.rightHand.Mirrored();
    return posture;
}

}  // namespace

AnimationSetPtr Riding() {
    // The animation sets share one cache, so each needs a key of its own; a repeated key would
    // return the set made first.
    return CachedModel("riding", [] {
        // The clips join end to end: acc ends sitting up, where InSpeed begins, and InSpeed ends
        // in the tuck that InSpeedCont holds and the turns start from. The turns have length 0, as
        // their time is the lean and not a clock.
        return ShareAnimations({
            .states = {Clip("Ready", 3, true, Waiting), Clip("Idle", 2, true, Waiting),
                       Clip("acc", 0.7f, false,
                            [](float time) { return Lerp(Waiting(0), SittingUp(), Ease(0, 1, time)); }),
                       Clip("InSpeed", 3, false,
                            [](float time) { return Lerp(SittingUp(), Tucked(), Ease(0.4f, 1, time)); }),
                       Clip("InSpeedCont", 1, true, [](float) { return Tucked(); }),
                       Clip("RightTurn", 0, false, HangingOffRight),
                       Clip("LeftTurn", 0, false, [](float time) { return HangingOffRight(time).Mirrored(); }),
                       Clip("Reverse", 1.1f, true, Paddling)},
            .transitions = {{"Ready", "Idle", When::Triggered, "Activate", 0, 0.3f},
                            {"", "Reverse", When::Equals, "Reverse", 1, 0.3f},
                            {"Reverse", "Idle", When::Equals, "Reverse", 0, 0.3f}},
        });
    });
}

AnimationSetPtr OnTheGrid() {
    return CachedModel("grid", [] {
        AnimationSet set{.states = {Clip("Idle", 3, true, Waiting)}};
        // Each fidget brings two transitions: one that its own trigger starts, and one that
        // returns to Idle when the clip ends. A new entry in Fidgets therefore needs no change
        // here.
        for (const AnimationClip& fidget : Fidgets()) {
            set.states.push_back(fidget);
            set.transitions.push_back({"", fidget.name, When::Triggered, fidget.name, 0, 0.3f});
            set.transitions.push_back({fidget.name, "Idle", When::ClipEnds, {}, 0, 0.2f});
        }
        return ShareAnimations(std::move(set));
    });
}

AnimationSetPtr InTheMenu() {
    return CachedModel("menu", [] {
        // Walk_Out and Walk_Back use the same motion and length as HumanoidWalk but do not loop.
        return ShareAnimations({
            .states = {Clip("Idle", 8, true, Standing), Clip("HumanoidWalk", WalkCycle, true, Walking),
                       Clip("Walk_Out", WalkCycle, false, Walking), Clip("Walk_Back", WalkCycle, false, Walking),
                       Clip("RightTurn", 1, false, TurningRight),
                       Clip("LeftTurn", 1, false, [](float time) { return TurningRight(time).Mirrored(); })},
            .transitions = {{"Idle", "HumanoidWalk", When::Equals, "Walk", 1, 0.25f},
                            {"HumanoidWalk", "Idle", When::Equals, "Walk", 0, 0.3f},
                            {"", "Idle", When::ClipEnds, {}, 0, 0.3f}},
        });
    });
}

AnimationSetPtr OnThePodium() {
    return CachedModel("podium", [] {
        // No transitions are given, so nothing in this set leads from one state to another.
        return ShareAnimations(
            {.states = {Clip("Idle", 8, true, Standing), Clip("Champion", 1.7f, true, Champion),
                        Clip("RunnerUp", 3.2f, true, RunnerUp), Clip("Third", 3.6f, true, Applauding)}});
    });
}

}  // namespace kd::riderAnimations
