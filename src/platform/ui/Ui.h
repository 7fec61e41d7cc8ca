#pragma once

#include <span>

#include "platform/core/Enum.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetTree.h"

namespace kd {

class Canvas;
class GlyphAtlas;
class Overlay;
class TouchRouter;

KD_ENUM(WidgetKind, button, toggle, slider, dropdown, input, text, image);

/// A widget as the player finds it.
struct WidgetInfo {
    Ref<SceneObject> object;
    std::string id;
    WidgetKind kind = WidgetKind::image;
    /// For a control, the texts on it.
    std::string text;
    /// In pixels from the top left.
    Rect rect;
    /// A finger on its centre reaches it where it stands: it is interactable, on the screen, inside the view of the
    /// lists that hold it, and not covered by another.
    bool tappable = false;
    /// It is interactable, out of the view of a list that a finger can reach, which a scroll would bring it into.
    bool scrolledAway = false;
    /// For a text, the size in its canvas's units at which its letters are drawn, once it has shrunk to fit.
    float textSize = 0;
    /// What share of its own font size that is.
    float textShare = 1;

    /// Whether a tap that first scrolls it into view reaches it.
    bool IsWithinReach() const { return tappable || scrolledAway; }
};

/// Draws the canvases and hands them the touches. Reached as Shared<Ui>().
class Ui : public Facility, public Tracked {
public:
    Ui();
    ~Ui() override;

    /// Pixels at the screen's edges that the canvases keep clear, for a banner.
    Edges screenInset;

    /// What is shown, from back to front, with what a list has scrolled out of sight.
    std::vector<WidgetInfo> VisibleWidgets();
    /// The frontmost tappable one with this id, or else the frontmost one within reach, or else the frontmost visible
    /// one.
    std::optional<WidgetInfo> FindWidget(std::string_view id);
    /// Moves the scroll views round it, if any.
    static void ScrollIntoView(const SceneObject& widget);
    /// As a finger would: finds the widget, scrolls it into view if it is out of its list's, and gives it as it then
    /// stands.
    std::optional<WidgetInfo> BringIntoView(std::string_view id);
    /// Whether a widget takes a touch at this pixel, so that it is not meant for the scene.
    bool IsOverWidget(Vec2 position);
    /// Active, on an enabled canvas.
    static bool IsShown(const SceneObject& widget);

    /// The enabled ones, from back to front.
    std::vector<Canvas*> Canvases();

    void DispatchInput() override;
    void Paint(Overlay& overlay);

private:
    friend class Canvas;

    /// As IsShown. Only `holders` are looked at for a canvas, unless none are given.
    static bool IsShownAmong(const SceneObject& widget, std::span<const SceneObject* const> holders);

    std::vector<Ref<Canvas>> canvases_;
    std::unique_ptr<TouchRouter> router_;
    TouchMarks touchMarks_;
    std::unique_ptr<GlyphAtlas> atlas_;
    glm::ivec2 atlasScreenSize_{0};
};

}  // namespace kd
