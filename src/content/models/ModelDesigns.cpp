/*
 * Bends points of the basic bike model into a shape, pairs a bike's livery with its shape, and
 * rejects designs whose spoke count or shape index is out of range.
 */
#include "content/models/ModelDesigns.h"

#include "platform/scene/Run.h"

namespace kd {

Vec3 BikeShape::Nose(Vec3 point) const {
    const float share = InverseLerp(0.72f, 1.19f, point.z);
    // The drop grows with the square of the share, so halfway along the nose it is a quarter of
    // noseDrop.
    return {point.x * Lerp(1, noseWidth, share), point.y - noseDrop * share * share, point.z + noseLength * share};
}

Vec3 BikeShape::Tail(Vec3 point) const {
    const float share = InverseLerp(-0.56f, -1.06f, point.z);
    return {point.x * Lerp(1, tailWidth, share * share), point.y + tailLift * share, point.z - tailLength * share};
}

void ModelDesigns::Check(const JsonValue& json) const {
    for (const BikeShape& shape : shapes) {
        if (shape.spokes < 1 || shape.spokes > 36) json["shapes"].Fail("a wheel has 1 to 36 spokes");
    }
    for (const BikeLivery& livery : liveries) {
        // BikeDesign::Of uses this index on shapes with no check of its own.
        if (livery.shape < 0 || livery.shape >= int(shapes.size())) json["liveries"].Fail("a livery names no shape");
    }
}

BikeDesign BikeDesign::Of(int bikeIndex) {
    const auto& designs = Shared<ModelDesigns>();
    const BikeLivery& livery = designs.liveries.at(bikeIndex);
    return {designs.shapes[livery.shape], livery};
}

// Pure green weighs 0.6 and gets the dark ink; pure red weighs 0.3 and gets white.
Color InkOn(Color background) {
    const bool light = glm::dot(background.Rgb(), Vec3(0.3f, 0.6f, 0.1f)) > 0.58f;
    return light ? Color::Hex(0x121318) : colors::White;
}

}  // namespace kd
