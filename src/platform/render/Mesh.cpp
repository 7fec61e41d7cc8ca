/*
 * Keeps triangles that are given at once or built at first need, and drops them when the device's
 * copy is enough. Other methods reach them through Data(), so a lazy mesh is built whichever is
 * called first.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>
#include <utility>

namespace kd {
namespace {

/// Without the room that the vectors grew for while the mesh was built: a mesh lasts, often for the whole run.
MeshData Trimmed(MeshData data) {
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    data.skin.shrink_to_fit();
    return data;
}

}  // namespace

MeshPtr Mesh::FromData(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->data_ = Trimmed(std::move(data));
    return mesh;
}

MeshPtr Mesh::Lazy(std::function<MeshData()> build) {
    auto mesh = std::make_shared<Mesh>();
    mesh->build_ = std::move(build);
    return mesh;
}

const MeshData& Mesh::Data() const {
    if (released_) throw std::logic_error("the triangles of this mesh are on the graphics device only");
    // The builder is taken out before it runs, so it runs once and what it captured is freed.
    if (build_) data_ = Trimmed(std::exchange(build_, nullptr)());
    return data_;
}

const Bounds& Mesh::Box() const {
    if (box_.IsEmpty()) {
        for (const Vertex& vertex : Data().vertices) box_.Include(vertex.position);
    }
    return box_;
}

void Mesh::ReleaseData() const {
    if (!deviceOnly_ || released_) return;
    // The box and the index count need the triangles, so both are stored before these go.
    Box();
    indexCount_ = int(Data().indices.size());
    data_ = {};
    released_ = true;
}

MeshData& Mesh::Edit() {
    // Building first keeps a later lazy build from overwriting the edits.
    Data();
    box_ = {};
    ++version_;
    return data_;
}

}  // namespace kd
