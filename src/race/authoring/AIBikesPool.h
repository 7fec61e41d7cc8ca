#pragma once

#include "bike/BikeControl.h"

namespace kd {

/// A set of model bikes for the computer riders, tuned after the first of them.
struct AIBikesPool {
    /// Each carries a BikeControl.
    std::vector<Ref<SceneObject>> bikePrefabs;
    float topSpeed = 0;  // km/h
    Ref<BikeControl> referencedBike;

    /// Makes every other bike 1 km/h slower than the first.
    void GenerateRegression() {
        if (bikePrefabs.empty()) return;
        referencedBike = bikePrefabs.front()->Get<BikeControl>();
        topSpeed = referencedBike->maxSpeed;
        for (std::size_t i = 1; i < bikePrefabs.size(); ++i)
            bikePrefabs[i]->Get<BikeControl>().SetSpeedCap(topSpeed - 1);
    }
};

}  // namespace kd
