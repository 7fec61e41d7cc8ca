/*
 * Acts once at start for removal and animation pace, and every frame for the frame rate.
 */
#include "foundation/spare/SceneHelpers.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace kd {
namespace {

// Android also defines __linux__ and iOS also defines __APPLE__, so the narrower tests come first.
constexpr const char* PlatformName =
#if defined(__ANDROID__)
    "Android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    "iOS";
#elif defined(__APPLE__)
    "macOS";
#elif defined(_WIN32)
    "Windows";
#elif defined(__linux__)
    "Linux";
#else
    "Unknown";
#endif

}  // namespace

void Destroyer::OnStart() {
    if (isDestructable) Invoke([this] { Object().Destroy(); }, DestroyAfter);
}

void AnimatorSpeedHandler::OnStart() {
    Object().Get<Animator>().speed = Chance().Range(0.7f, 1.0f);
}

void FPSScript::OnFrame() {
    // Each frame moves a tenth of the way to the newest time. At a steady 60 frames a second the
    // first reading is 600, which then sinks toward 60.
    frameTime_ = Lerp(frameTime_, Time::UnscaledDelta(), 0.1f);
    if (fpsText) fpsText->text = fmt::format("Platform: {}\nFPS: {:.1f}", PlatformName, 1 / frameTime_);
}

}  // namespace kd
