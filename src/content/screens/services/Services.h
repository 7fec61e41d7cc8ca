#pragma once

namespace kd {

class Scene;

/// The ad, analytics, sign-in, consent and promo services with their screens. They last for the whole run.
void AddOnlineServices(Scene& splash);

}  // namespace kd
