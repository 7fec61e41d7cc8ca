#include "platform/physics/ColliderShape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace kd {
namespace {

bool ConvexesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                     const btTransform& poseB) {
    // The distance is between the shapes' cores, and there is none when those already overlap.
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 1, 1), result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    return result.distance <= a.getMargin() + b.getMargin();
}

/// A convex shape as the distance search sees it: a core box, which may be flat, a segment or a point, in `axes`
/// about `center`, grown by `margin` in every direction.
struct Core {
    btVector3 center;
    std::array<btVector3, 3> axes;
    btVector3 half;
    float margin;
};

std::optional<Core> CoreOf(const ColliderShape& shape) {
    const btCollisionShape& geometry = *shape.geometry;
    const btMatrix3x3& basis = shape.inWorld.getBasis();
    Core core{shape.inWorld.getOrigin(),
              {basis.getColumn(0), basis.getColumn(1), basis.getColumn(2)},
              btVector3(0, 0, 0),
              geometry.getMargin()};
    if (shape.halfSize) {
        core.half = static_cast<const btBoxShape&>(geometry).getImplicitShapeDimensions();
    } else if (geometry.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(geometry);
        core.half[capsule.getUpAxis()] = capsule.getHalfHeight();
    } else if (geometry.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return std::nullopt;
    }
    // A box thinner than its margin has a core turned inside out.
    if (core.half.x() < 0 || core.half.y() < 0 || core.half.z() < 0) return std::nullopt;
    return core;
}

/// The gap between the cores' shadows on a unit axis; negative where they overlap.
float GapAlong(const btVector3& axis, const Core& a, const Core& b) {
    float gap = std::abs(axis.dot(b.center - a.center));
    for (int i = 0; i < 3; ++i) {
        gap -= a.half[i] * std::abs(axis.dot(a.axes[i])) + b.half[i] * std::abs(axis.dot(b.axes[i]));
    }
    return gap;
}

/// Whether `point` is inside the core, by more than `depth` on every axis.
bool HoldsDeep(const Core& core, const btVector3& point, float depth) {
    const btVector3 offset = point - core.center;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(offset.dot(core.axes[i])) > core.half[i] - depth) return false;
    }
    return true;
}

/// Answers the overlap test without the iterative distance search where the answer is plain: a separating axis
/// among the boxes' faces and the crossings of their edges, with room to spare, or the middle of one deep inside the
/// other. Empty when the shapes are too near touching for anything but the search, which decides within a fraction of
/// a millimetre, to tell.
std::optional<bool> PlainOverlap(const ColliderShape& first, const ColliderShape& second) {
    const auto a = CoreOf(first), b = CoreOf(second);
    if (!a || !b) return std::nullopt;
    const float doubt = 0.01f + 0.001f * a->center.distance(b->center);
    // Most pairs are a bike well inside a zone of the circuit.
    if (HoldsDeep(*a, b->center, doubt) || HoldsDeep(*b, a->center, doubt)) return true;
    const float reach = a->margin + b->margin + doubt;
    for (int i = 0; i < 3; ++i) {
        if (GapAlong(a->axes[i], *a, *b) > reach || GapAlong(b->axes[i], *a, *b) > reach) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const btVector3 axis = a->axes[i].cross(b->axes[j]);
            const float length = axis.length();
            if (length > 1e-3f && GapAlong(axis / length, *a, *b) > reach) return false;
        }
    }
    return std::nullopt;
}

bool OverlapsTriangles(const ColliderShape& convex, const ColliderShape& mesh) {
    struct Search : btTriangleCallback {
        const btConvexShape* shape;
        btTransform pose;
        bool found = false;

        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            found = found || ConvexesOverlap(*shape, pose, triangle, btTransform::getIdentity());
        }
    } search;
    search.shape = static_cast<const btConvexShape*>(convex.geometry.get());
    search.pose = mesh.inWorld.inverseTimes(convex.inWorld);
    btVector3 low, high;
    search.shape->getAabb(search.pose, low, high);
    static_cast<const btConcaveShape&>(*mesh.geometry).processAllTriangles(&search, low, high);
    return search.found;
}

/// Bullet's casts against a single shape still ask for an object to report.
btCollisionObject& PlaceholderObject() {
    static btCollisionObject object;
    return object;
}

btTransform At(Vec3 position) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

/// The ray is inside the box from the last of the three slabs that it enters to the first that it leaves.
/// Exact where Bullet's search is centimetres out on a large box. Rounded edges count as sharp.
std::optional<RaycastHit> RaycastBox(const ColliderShape& box, Vec3 origin, Vec3 direction, float length) {
    const Vec3 from = FromBullet(box.inWorld.invXform(ToBullet(origin)));
    const Vec3 along = FromBullet(ToBullet(direction) * box.inWorld.getBasis());
    float enter = 0, leave = length;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = (*box.halfSize)[axis];
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half) return std::nullopt;
            continue;
        }
        const float middle = -from[axis] / along[axis], reach = half / std::abs(along[axis]);
        if (middle - reach > enter) {
            enter = middle - reach;
            face = axis;
        }
        leave = std::min(leave, middle + reach);
    }
    if (face < 0 || enter > leave) return std::nullopt;
    const Vec3 normal = FromBullet(box.inWorld.getBasis().getColumn(face)) * -Sign(along[face]);
    return RaycastHit{box.collider, origin + direction * enter, normal, enter};
}

}  // namespace

void ColliderShape::MoveTo(const btTransform& pose) {
    inWorld = pose;
    if (grid) fromWorld = pose.inverse();
    geometry->getAabb(inWorld, bounds.tMins(), bounds.tMaxs());
}

bool ColliderShape::FollowObject() {
    const SceneObject& object = collider->Object();
    if (object.PoseVersion() == poseVersion && object.layer == layer) return false;
    poseVersion = object.PoseVersion();
    layer = object.layer;
    MoveTo(ToBullet(object.Position(), object.Rotation()) * inObject);
    return true;
}

void ColliderShape::ApplyMaterialTo(btCollisionObject& object) const {
    const PhysicMaterial material = collider->material ? *collider->material : PhysicMaterial{};
    object.setFriction(material.friction);
    object.setRestitution(material.bounciness);
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (!geometry->isConvex()) return other.geometry->isConvex() && OverlapsTriangles(other, *this);
    if (!other.geometry->isConvex()) return OverlapsTriangles(*this, other);
    if (const auto plain = PlainOverlap(*this, other)) return *plain;
    return ConvexesOverlap(static_cast<const btConvexShape&>(*geometry), inWorld,
                           static_cast<const btConvexShape&>(*other.geometry), other.inWorld);
}

void ColliderShape::Raycast(Vec3 origin, Vec3 direction, float length, std::optional<RaycastHit>& nearest) const {
    if (nearest) length = nearest->distance;
    const Vec3 end = origin + direction * length;
    if (!Intersect(bounds, btDbvtVolume::FromMM(ToBullet(glm::min(origin, end)), ToBullet(glm::max(origin, end))))) {
        return;
    }
    if (halfSize) {
        if (const auto hit = RaycastBox(*this, origin, direction, length)) nearest = hit;
        return;
    }
    if (grid) {
        // As Bullet casts against a shape of triangles: in the mesh's own axes, and back.
        const btVector3 from = ToBullet(origin), to = ToBullet(end);
        const auto hit = grid->Raycast(fromWorld * from, fromWorld * to);
        if (!hit || hit->fraction <= 0) return;
        btVector3 point;
        point.setInterpolate3(from, to, hit->fraction);
        nearest = RaycastHit{collider, FromBullet(point), Normalized(FromBullet(inWorld.getBasis() * hit->normal)),
                             hit->fraction * length};
        return;
    }
    btCollisionWorld::ClosestRayResultCallback ray(ToBullet(origin), ToBullet(end));
    // Without a transform of its own, the placeholder leaves the normal in the world's axes.
    btCollisionWorld::rayTestSingle(At(origin), At(end), &PlaceholderObject(), geometry.get(), inWorld, ray);
    if (!ray.hasHit() || ray.m_closestHitFraction <= 0) return;
    nearest = RaycastHit{collider, FromBullet(ray.m_hitPointWorld), Normalized(FromBullet(ray.m_hitNormalWorld)),
                         ray.m_closestHitFraction * length};
}

void ColliderShape::SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                               std::optional<RaycastHit>& nearest) const {
    if (nearest) length = nearest->distance;
    const Vec3 end = origin + direction * length;
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback sweep(ToBullet(origin), ToBullet(end));
    btCollisionWorld::objectQuerySingle(&sphere, At(origin), At(end), &PlaceholderObject(), geometry.get(), inWorld,
                                        sweep, 0);
    if (!sweep.hasHit() || sweep.m_closestHitFraction <= 0) return;
    nearest = RaycastHit{collider, FromBullet(sweep.m_hitPointWorld), Normalized(FromBullet(sweep.m_hitNormalWorld)),
                         sweep.m_closestHitFraction * length};
}

}  // namespace kd
