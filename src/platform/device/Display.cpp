/*
 * Owns the SDL window or offscreen surface with its OpenGL context, and translates SDL events into
 * calls on Engine, Input and Device. Setup runs in a fixed order: hints before SDL_Init, context
 * attributes before the window, the window before its context. After that PumpEvents belongs ahead
 * of each frame and Present behind it. Positions reach Input in drawable pixels, whatever unit SDL
 * reports them in.
 */
#include "platform/device/Display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace kd {
namespace {

// The finger id under which the left mouse button is fed as a touch.
constexpr int MouseFinger = -1;
constexpr glm::ivec2 SmallestWindow{640, 360};

// Adds SDL's latest error text, so it has to run before another SDL call replaces that text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// By position on the keyboard, so that WASD is where the left hand expects it on any layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Both enumerations run from A to Z without gaps, so the distance carries over: SDL_SCANCODE_C
    // lies 2 past A and gives Key::C.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
    const auto key = KeyAt(event.keysym.scancode);
    if (!key || (event.repeat && key != Key::Backspace)) return;
    // A repeat arrives while the key is held, and Input ignores a press of a held key. The release
    // fed first makes the repeat count: the next frame sees the release, the one after it a fresh
    // press.
    if (event.repeat) input.FeedKey(*key, false);
    input.FeedKey(*key, event.state == SDL_PRESSED);
}

// Focus and pause are separate: a window that merely loses the focus is not paused here, a
// minimized one is.
void FollowWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return engine.SetPaused(false);
        default: return;
    }
}

}  // namespace

struct Display::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* accelerometer = nullptr;

    // Also runs when Display's constructor throws, because native_ is complete by then; hence the
    // null checks. The context goes before its window, and SDL_Quit comes last because it shuts
    // down what the others belong to.
    ~Native() {
        if (accelerometer) SDL_SensorClose(accelerometer);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The sensor is optional: on failure the pointer stays null and the game runs without it. A
    // sensor that will not open is passed over for the next one.
    void OpenAccelerometer() {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
        for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(i);
        }
    }

    // The sensor measures the push against gravity along the axes of an upright phone; the game is held sideways.
    Vec3 Gravity(const float* push) const {
        const bool flipped =
            SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window)) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
        const float side = flipped ? -1 : 1;
        // Held sideways at rest, push[0] is about 9.8 and the result (0, -1, 0), in g. Turned the
        // other way round, push[0] is -9.8 and side is -1, which gives the same result. The axis
        // through the screen does not depend on the flip.
        return Vec3(push[1] * side, -push[0] * side, -push[2]) / SDL_STANDARD_GRAVITY;
    }
};

Display::Display(Kind kind, glm::ivec2 size) : native_(std::make_unique<Native>()) {
    const bool onScreen = kind == Kind::Window;
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // Override priority is needed because a plain hint gives way to an SDL_VIDEODRIVER set in the
    // environment.
    if (!onScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from installing its own SIGINT and SIGTERM handlers, which leaves both signals to
    // CatchQuitSignals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would also come in as mouse events and be fed twice, once under its own id
    // and once as MouseFinger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // SDL may fall back to its offscreen driver when no display answers. The window would then
    // open where nobody sees it, so this counts as a failure unless the environment named the
    // driver.
    if (onScreen && !driverChosen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("There is no display to open a window on; set DISPLAY or WAYLAND_DISPLAY");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | (onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    native_->window =
        SDL_CreateWindow("Kneedown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
    // Covers a failed window too, since the context then stays null.
    if (!native_->context) Fail("OpenGL ES 3.0 is not available");

    if (!onScreen) return;
    SDL_SetWindowMinimumSize(native_->window, SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    native_->OpenAccelerometer();
}

// Defaulted here because unique_ptr needs the complete Native to delete it.
Display::~Display() = default;

// On a high-density screen this is larger than the window size that SDL reports in points.
glm::ivec2 Display::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
    return size;
}

void Display::PumpEvents(Engine& engine) {
    Device& device = Shared<Device>();
    Input& input = Shared<Input>();
    if (input.wantsText != bool(SDL_IsTextInputActive())) (input.wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
    // Equal flags mean disagreement: neverSleep wants the screen saver off. SDL is called only
    // when its state has to change.
    if (device.neverSleep == bool(SDL_IsScreenSaverEnabled()))
        (device.neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();

    glm::ivec2 points;
    SDL_GetWindowSize(native_->window, &points.x, &points.y);
    const Vec2 pixels = Size();
    // Mouse positions come in window points: with 640 points across 1280 pixels, x = 100 becomes
    // 200.
    const auto mouse = [&](int x, int y) { return Vec2(x, y) * pixels / Vec2(points); };
    const auto finger = [&](const SDL_TouchFingerEvent& touch, TouchPhase phase) {
        // SDL gives finger positions as fractions of the window, so the pixel size alone scales
        // them.
        input.FeedTouch(int(touch.fingerId), phase, Vec2(touch.x, touch.y) * pixels);
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: device.Quit(); break;
            case SDL_WINDOWEVENT: FollowWindow(engine, event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: engine.SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SetPaused(false); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: FeedKey(input, event.key); break;
            case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
            case SDL_FINGERDOWN: finger(event.tfinger, TouchPhase::Began); break;
            case SDL_FINGERMOTION: finger(event.tfinger, TouchPhase::Moved); break;
            case SDL_FINGERUP: finger(event.tfinger, TouchPhase::Ended); break;
            case SDL_SENSORUPDATE: input.FeedAcceleration(native_->Gravity(event.sensor.data)); break;
            case SDL_MOUSEWHEEL:
                input.FeedWheel(event.wheel.preciseY, mouse(event.wheel.mouseX, event.wheel.mouseY));
                break;
            case SDL_MOUSEMOTION:
                // Movement without the left button held is no touch and is dropped.
                if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
                input.FeedTouch(MouseFinger, TouchPhase::Moved, mouse(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                input.FeedTouch(MouseFinger, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                                mouse(event.button.x, event.button.y));
                break;
            default: break;
        }
    }
    // Read after the events, so that a resize among them already counts. Each side is at least 1,
    // even when the surface has no area.
    device.screenSize = glm::max(Size(), 1);
}

void Display::Present() {
    SDL_GL_SwapWindow(native_->window);
}

void Display::Finish() {
    glFinish();
}

Bitmap Display::Capture() const {
    const glm::ivec2 size = Size();
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Four bytes a pixel fit OpenGL's default row alignment of 4, so the rows arrive without
    // padding at any width.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL delivers the bottom row first. Of 5 rows, 0 and 1 trade places with 4 and 3, and row
    // 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    // Drawing can leave any alpha in the framebuffer; the picture is made opaque.
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace kd
