/*
 * Keeps tyre marks in a ring of sections linked by index, and draws each linked pair as one quad.
 * A sliding wheel calls AddSkidMark in every physics step with the index it got last time; once it
 * stops sliding it goes back to NoMark, which ends its trail. Adding a section only flags the
 * change, and OnLateFrame then rebuilds the whole mesh, at most once a frame.
 */
#include "bike/legacy/Skidmarks.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace kd {

void Skidmarks::OnCreate() {
    // The ring gets its size just here, while Section() wraps by maxMarks, so maxMarks needs its
    // final value before this runs.
    sections_.resize(maxMarks);
    mesh_ = Object().Get<MeshRenderer>().mesh = Mesh::FromData({});
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return NoMark;
    markSection section{.pos = pos + normal * groundOffset, .normal = normal, .intensity = std::min(intensity, 1.0f)};
    if (IsKept(lastIndex)) {
        markSection& last = Section(lastIndex);
        const bool beginsTrail = last.lastIndex == NoMark;
        const bool keepsDirection = !beginsTrail && glm::distance(section.pos, last.pos) < minDistance;
        section.lastIndex = lastIndex;
        SetEdges(section, keepsDirection ? last.tangent : Normalized(glm::cross(normal, section.pos - last.pos)));
        // The first section of a trail has no direction until the second arrives, so it borrows
        // that one's.
        if (beginsTrail) SetEdges(last, section.tangent);
    }
    // With 1024 slots, mark 1030 overwrites mark 6; numMarks then becomes 1031 and IsKept(6) turns
    // false.
    Section(numMarks) = section;
    changed_ = true;
    return numMarks++;
}

void Skidmarks::SetEdges(markSection& section, Vec3 across) const {
    section.tangent = across;
    section.posl = section.pos - across * (markWidth / 2);
    section.posr = section.pos + across * (markWidth / 2);
}

void Skidmarks::OnLateFrame() {
    if (!std::exchange(changed_, false)) return;
    MeshData& mesh = mesh_->Edit();
    mesh.vertices.clear();
    mesh.indices.clear();
    const auto addEdge = [&](const markSection& section, float v) {
        const Color32 shade = colors::Black.WithAlpha(section.intensity);
        mesh.vertices.push_back({section.posl, section.normal, {0, v}, shade});
        mesh.vertices.push_back({section.posr, section.normal, {1, v}, shade});
    };
    for (const markSection& section : sections_) {
        // Passes over unused slots, the first section of a trail, and sections whose predecessor
        // has been overwritten.
        if (!IsKept(section.lastIndex)) continue;
        const auto first = std::uint32_t(mesh.vertices.size());
        addEdge(Section(section.lastIndex), 0);
        addEdge(section, 1);
        for (const std::uint32_t corner : {0, 2, 1, 2, 3, 1}) mesh.indices.push_back(first + corner);
    }
}

void WheelSkidmarks::OnStart() {
    marks_ = Scenes::FindFirst<Skidmarks>();
    wheel_ = Object().Find<WheelCollider>();
    if (!marks_) Log::Info("The scene has no Skidmarks, so {} leaves none.", Object().name);
    if (!wheel_) Log::Info("{} has no wheel collider, so it leaves no skid marks.", Object().name);
}

void WheelSkidmarks::OnPhysicsStep() {
    if (!marks_ || !wheel_) return;
    const auto& ground = wheel_->GroundHit();
    const float slip = ground ? std::abs(ground->sidewaysSlip) : 0;
    if (!ground || slip <= startSlipValue) {
        lastMark_ = Skidmarks::NoMark;
        return;
    }
    // The hit is a step old.
    const Vec3 place = ground->point + skidCaller->Get<RigidBody>().velocity * Time::Delta();
    // A slip of 0.6 gives an intensity of 0.3; from 2 upwards the mark has full strength.
    lastMark_ = marks_->AddSkidMark(place, ground->normal, slip / 2, lastMark_);
}

}  // namespace kd
