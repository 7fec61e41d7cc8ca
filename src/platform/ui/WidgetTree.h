#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "platform/ui/RectTransform.h"

// Lays widgets out. For the toolkit's own use.

namespace kd {

class Canvas;
class Control;

/// An object as it lies on the screen.
struct PlacedWidget {
    SceneObject* object = nullptr;
    /// From its own units, with the origin at its bottom left corner, to pixels from the top left.
    Mat3 toScreen{1};
    Vec2 size{0};
    /// Of its canvas.
    float pixelsPerUnit = 1;
    float alpha = 1;
    float brightness = 1;
    bool interactable = true;
    std::optional<Rect> clip;
    /// Its own, if that is enabled.
    Control* control = nullptr;

    Vec2 ToScreen(Vec2 point) const { return toScreen * Vec3(point, 1); }
    Vec2 FromScreen(Vec2 pixel) const { return glm::inverse(toScreen) * Vec3(pixel, 1); }
    Rect ScreenRect() const;
    bool Contains(Vec2 pixel) const;
};

/// Whether pressed and dimmed controls are placed as they look, or at rest as a finger finds them.
enum class Feedback { Shown, Ignored };

/// What a search for touch takers found in each canvas's tree, kept for as long as the tree's stamp stands.
struct TouchMarks {
    struct Found {
        std::uint64_t treeStamp = 0;
        std::vector<const SceneObject*> objects;
    };
    std::unordered_map<const Canvas*, Found> byCanvas;
};

/// The visible objects of these canvases, from back to front.
std::vector<PlacedWidget> PlaceWidgets(std::span<Canvas* const> canvases, Feedback feedback);
/// Of those, only the objects that take a touch, placed at rest and in the same order. Enough to route touches and
/// keys, and much quicker when most of the screen is there to be read. Given `kept`, a canvas whose tree has not
/// changed since the last search is not searched again.
std::vector<PlacedWidget> PlaceTouchTakers(std::span<Canvas* const> canvases, TouchMarks* kept = nullptr);
/// One object, visible or not.
PlacedWidget PlaceWidget(SceneObject& object);

/// The frontmost one that takes a touch at this pixel, or null.
const PlacedWidget* WidgetAt(std::span<const PlacedWidget> widgets, Vec2 pixel);
/// Whether it is a control that can be used, with its centre on the screen, inside the view of the lists that hold it,
/// and with nothing in the way.
bool IsTappable(std::span<const PlacedWidget> widgets, const PlacedWidget& widget);
/// Whether it is a control that can be used, out of the view of a list that a finger can reach, so that a scroll of
/// the list would bring it into view.
bool IsScrolledAway(std::span<const PlacedWidget> widgets, const PlacedWidget& widget);

}  // namespace kd
