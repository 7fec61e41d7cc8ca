#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/MeshData.h"

namespace kd {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles to draw. They cost nothing on the graphics device until they are first drawn.
class Mesh final : public Tracked {
public:
    static MeshPtr FromData(MeshData data);
    /// `build` is not called until the triangles are needed.
    static MeshPtr Lazy(std::function<MeshData()> build);

    /// Builds a lazy mesh, as do Box and Edit.
    const MeshData& Data() const;
    const Bounds& Box() const;
    /// The triangles, to be changed or replaced now: the next drawing shows the result.
    MeshData& Edit();
    /// Changes with every Edit.
    int Version() const { return version_; }
    int IndexCount() const { return released_ ? indexCount_ : int(Data().indices.size()); }

    /// For a mesh that is only drawn once it is made: the device's copy is then the only one. Its box and number of
    /// indices stay; reading or editing its triangles afterwards is a fault.
    void KeepOnDeviceOnly() { deviceOnly_ = true; }
    /// Lets go of the triangles of such a mesh, once the device has them.
    void ReleaseData() const;

private:
    mutable MeshData data_;
    mutable std::function<MeshData()> build_;
    mutable Bounds box_;
    int version_ = 0;
    mutable int indexCount_ = 0;
    bool deviceOnly_ = false;
    mutable bool released_ = false;
};

}  // namespace kd
