#pragma once

namespace kd {

class Scene;

/// Race control, the spawner and the race's interface. The track is a scene of its own, which this one loads.
void BuildRaceScene(Scene& scene);

}  // namespace kd
