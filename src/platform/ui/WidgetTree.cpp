#include "platform/ui/WidgetTree.h"

#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace kd {
namespace {

constexpr float PressedBrightness = 0.8f;

/// The toolkit's classes that tell whether an object takes a touch, all found in one pass over its components: the
/// search for touch takers meets every object of a canvas whose tree has changed.
template <class... Classes>
struct ClassList {
    using Bits = std::uint16_t;
    static_assert(sizeof...(Classes) <= 16);

    template <class T>
    static constexpr Bits BitOf() {
        Bits bit = 1, found = 0;
        ((found |= std::is_same_v<T, Classes> ? bit : 0, bit <<= 1), ...);
        return found;
    }

    /// Which of them the component is, remembered for each class of component in a table by the address of its
    /// type, where a class that finds its slot taken is cast again.
    static Bits Of(Component& component) {
        constexpr std::size_t Slots = 256;
        static std::array<std::pair<const std::type_info*, Bits>, Slots> known{};
        const std::type_info* type = &typeid(component);
        auto& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots];
        if (slot.first == type) return slot.second;
        Bits bits = 0, bit = 1;
        ((bits |= dynamic_cast<Classes*>(&component) ? bit : 0, bit <<= 1), ...);
        if (!slot.first) slot = {type, bits};
        return bits;
    }
};
using Sought = ClassList<Canvas, Control, Graphic>;

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

glm::bvec2 Stretches(const RectTransform& rect) {
    return glm::notEqual(rect.anchorMin, rect.anchorMax);
}

/// The children that a layout places.
std::vector<const RectTransform*> MembersOf(const SceneObject& parent) {
    std::vector<const RectTransform*> members;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = parent.Child(i);
        const RectTransform* rect = child.IsActiveSelf() ? child.Find<RectTransform>() : nullptr;
        if (rect && !rect->ignoreLayout && !child.Find<Canvas>()) members.push_back(rect);
    }
    return members;
}

Vec2 FittedSize(const RectTransform& rect, Vec2 size, glm::bvec2 fits, float width);

std::vector<Layout::Item> ItemsOf(std::span<const RectTransform* const> members, const Layout& layout, float width) {
    const float room = width - layout.padding.left - layout.padding.right;
    std::vector<Layout::Item> items;
    for (const RectTransform* rect : members) {
        const glm::bvec2 stretches = Stretches(*rect);
        const float wrapAt = stretches.x || rect->fitWidth ? room : rect->sizeDelta.x;
        const Vec2 size = FittedSize(*rect, glm::max(rect->sizeDelta, 0.0f), {rect->fitWidth, rect->fitHeight}, wrapAt);
        items.push_back({size, rect->flex, stretches, rect->fitWidth});
    }
    return items;
}

/// `size`, with the size of the object's text or layout along the axes that fit.
Vec2 FittedSize(const RectTransform& rect, Vec2 size, glm::bvec2 fits, float width) {
    if (!glm::any(fits)) return size;
    const SceneObject& object = rect.Object();
    Vec2 content = size;
    if (const auto* layout = FindEnabled<Layout>(object)) {
        content = layout->Measure(ItemsOf(MembersOf(object), *layout, width), width);
    } else if (const auto* text = object.Find<Text>()) {
        content = text->PreferredSize(width);
    }
    return glm::mix(size, content, fits);
}

Rect AnchoredFrame(const RectTransform& rect, Vec2 parentSize) {
    const Vec2 span = (rect.anchorMax - rect.anchorMin) * parentSize;
    const glm::bvec2 fits = glm::bvec2(rect.fitWidth, rect.fitHeight) && glm::not_(Stretches(rect));
    Vec2 size = glm::max(span + rect.sizeDelta, 0.0f);
    size = FittedSize(rect, size, fits, fits.x ? INFINITY : size.x);
    const Vec2 corner = rect.anchorMin * parentSize + rect.pivot * (span - size) + rect.anchoredPosition;
    return {corner.x, corner.y, size.x, size.y};
}

/// Hands out the frames of one object's children.
class ChildFrames {
public:
    explicit ChildFrames(const PlacedWidget& parent) : parentSize_(parent.size) {
        if (const auto* layout = parent.object ? FindEnabled<Layout>(*parent.object) : nullptr) {
            members_ = MembersOf(*parent.object);
            frames_ = layout->Arrange(ItemsOf(members_, *layout, parent.size.x), parent.size);
        }
    }

    Rect Of(const RectTransform& rect) const {
        const auto member = std::ranges::find(members_, &rect);
        return member == members_.end() ? AnchoredFrame(rect, parentSize_) : frames_[member - members_.begin()];
    }

private:
    Vec2 parentSize_;
    std::vector<const RectTransform*> members_;
    std::vector<Rect> frames_;
};

void SetScreenArea(PlacedWidget& widget, Edges inset) {
    const Vec2 screen = Shared<Device>().screenSize;
    const float scale = widget.pixelsPerUnit;
    widget.size = (screen - Vec2(inset.left + inset.right, inset.top + inset.bottom)) / scale;
    widget.toScreen = {scale, 0, 0, 0, -scale, 0, inset.left, screen.y - inset.bottom, 1};
}

/// The area in which a canvas lies.
PlacedWidget ScreenFor(const Canvas* canvas) {
    const Edges inset = canvas && !canvas->ignoresInset ? Shared<Ui>().screenInset : Edges{};
    PlacedWidget screen;
    SetScreenArea(screen, inset);
    const Vec2 scales = screen.size / Canvas::ReferenceSize;
    screen.pixelsPerUnit = std::max(std::min(scales.x, scales.y), 0.01f);
    SetScreenArea(screen, inset);
    return screen;
}

/// Scales and turns about `pivot`, then moves by `offset`.
Mat3 Transform(Vec2 offset, Vec2 pivot, Vec2 scale, Quat rotation = NoRotation) {
    const Vec2 right = Vec2(rotation * WorldRight) * scale.x, up = Vec2(rotation * WorldUp) * scale.y;
    return {Vec3(right, 0), Vec3(up, 0), Vec3(offset + pivot - right * pivot.x - up * pivot.y, 1)};
}

Rect Overlap(Rect a, Rect b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), size = glm::max(glm::min(a.Max(), b.Max()) - low, 0.0f);
    return {low.x, low.y, size.x, size.y};
}

bool IsUsable(const PlacedWidget& widget) {
    return widget.control && widget.control->interactable && widget.interactable;
}

Rect ScreenArea() {
    const Vec2 screen = Shared<Device>().screenSize;
    return {0, 0, screen.x, screen.y};
}

/// Where a finger can touch it: the screen, and the view of the lists that hold it.
Rect ViewOf(const PlacedWidget& widget) {
    return widget.clip ? Overlap(*widget.clip, ScreenArea()) : ScreenArea();
}

PlacedWidget PlaceChild(const PlacedWidget& parent, const ChildFrames& frames, SceneObject& object) {
    PlacedWidget widget = parent;
    widget.object = &object;
    if (const auto* rect = object.Find<RectTransform>(); rect && rect->coversScreen) {
        SetScreenArea(widget, {});
    } else if (rect) {
        const Rect frame = frames.Of(*rect);
        widget.size = frame.Size();
        widget.toScreen *= Transform(frame.Min() + Vec2(object.LocalPosition()), rect->pivot * widget.size,
                                     object.LocalScale(), object.LocalRotation());
    }
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        widget.alpha *= Clamp01(group->alpha);
        widget.interactable &= group->interactable;
    }
    widget.control = FindEnabled<Control>(object);
    if (FindEnabled<ScrollView>(object)) {
        widget.clip = widget.clip ? Overlap(*widget.clip, widget.ScreenRect()) : widget.ScreenRect();
    }
    return widget;
}

void ShowFeedback(PlacedWidget& widget) {
    const Control& control = *widget.control;
    if (!control.interactable) widget.alpha *= control.disabledAlpha;
    if (control.IsPressed() && control.pressedScale != 1) {
        widget.toScreen *= Transform(Vec2(0), widget.size / 2.0f, Vec2(control.pressedScale));
        widget.brightness *= PressedBrightness;
    }
}

/// Whether an object takes a touch, by an enabled control or a picture that blocks touches, and whether it is a
/// canvas: from one look at each component.
struct Kinds {
    bool takesTouch = false, isCanvas = false;
};

Kinds KindsOf(const SceneObject& object) {
    Kinds kinds;
    Sought::Bits seen = 0;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const Sought::Bits bits = Sought::Of(component);
        // Only the first of each, as that is the one that `Find` returns.
        const auto first = [&](Sought::Bits bit) { return (bits & bit) && !(std::exchange(seen, seen | bit) & bit); };
        if (first(Sought::BitOf<Control>())) kinds.takesTouch |= component.IsEnabled();
        if (first(Sought::BitOf<Graphic>())) {
            kinds.takesTouch |= component.IsEnabled() && static_cast<const Graphic&>(component).BlocksTouch();
        }
        kinds.isCanvas |= (bits & Sought::BitOf<Canvas>()) != 0;
    }
    return kinds;
}

bool TakesTouch(const SceneObject& object) {
    return KindsOf(object).takesTouch;
}

bool TakesTouch(const PlacedWidget& widget) {
    return widget.control || TakesTouch(*widget.object);
}

/// Which objects are to be placed: all that are shown, or only those that take a touch and the objects above them.
class Wanted {
public:
    /// Everything.
    Wanted() = default;

    Wanted(std::span<Canvas* const> canvases, TouchMarks* kept) : touchOnly_(true) {
        TouchMarks fresh;
        if (!kept) kept = &fresh;
        // Canvases that are not shown now are forgotten, so that no address is kept after its canvas has gone. A
        // canvas made later at the same address would start afresh anyway, as its tree's stamp is new.
        std::erase_if(kept->byCanvas,
                      [&](const auto& entry) { return std::ranges::count(canvases, entry.first) == 0; });
        for (const Canvas* canvas : canvases) {
            const SceneObject& root = canvas->Object();
            TouchMarks::Found& found = kept->byCanvas[canvas];
            if (found.treeStamp != root.TreeStamp()) {
                found.objects.clear();
                Mark(root, TakesTouch(root), found.objects);
                found.treeStamp = root.TreeStamp();
            }
            marked_.insert(marked_.end(), found.objects.begin(), found.objects.end());
        }
        std::ranges::sort(marked_);
    }

    bool Has(const SceneObject& object) const { return !touchOnly_ || std::ranges::binary_search(marked_, &object); }
    /// Whether an object that is placed goes into the list.
    bool Lists(const PlacedWidget& widget) const { return !touchOnly_ || TakesTouch(widget); }

private:
    /// Marks the object if it or anything shown within it takes a touch.
    static bool Mark(const SceneObject& object, bool takesTouch, std::vector<const SceneObject*>& marked) {
        bool takes = takesTouch;
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = object.Child(i);
            if (!child.IsActiveSelf()) continue;
            if (const Kinds kinds = KindsOf(child); !kinds.isCanvas) takes |= Mark(child, kinds.takesTouch, marked);
        }
        if (takes) marked.push_back(&object);
        return takes;
    }

    bool touchOnly_ = false;
    std::vector<const SceneObject*> marked_;
};

void Collect(PlacedWidget widget, Feedback feedback, const Wanted& wanted, std::vector<PlacedWidget>& widgets) {
    if (widget.alpha <= 0) return;
    if (widget.control && feedback == Feedback::Shown) ShowFeedback(widget);
    if (wanted.Lists(widget)) widgets.push_back(widget);

    const SceneObject& object = *widget.object;
    if (object.ChildCount() == 0) return;
    const ChildFrames frames(widget);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveSelf() && !child.Find<Canvas>() && wanted.Has(child)) {
            Collect(PlaceChild(widget, frames, child), feedback, wanted, widgets);
        }
    }
}

}  // namespace

Rect PlacedWidget::ScreenRect() const {
    Bounds bounds;
    for (const Vec2 corner : {anchor::BottomLeft, anchor::BottomRight, anchor::TopLeft, anchor::TopRight}) {
        bounds.Include({ToScreen(corner * size), 0});
    }
    return {bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y};
}

bool PlacedWidget::Contains(Vec2 pixel) const {
    return (!clip || clip->Contains(pixel)) && Rect{0, 0, size.x, size.y}.Contains(FromScreen(pixel));
}

std::vector<PlacedWidget> PlaceWidgets(std::span<Canvas* const> canvases, Feedback feedback) {
    constexpr std::size_t UsualCount = 256;
    std::vector<PlacedWidget> widgets;
    widgets.reserve(UsualCount);
    for (const Canvas* canvas : canvases) Collect(PlaceWidget(canvas->Object()), feedback, Wanted(), widgets);
    return widgets;
}

std::vector<PlacedWidget> PlaceTouchTakers(std::span<Canvas* const> canvases, TouchMarks* kept) {
    const Wanted wanted(canvases, kept);
    std::vector<PlacedWidget> widgets;
    for (const Canvas* canvas : canvases) {
        if (wanted.Has(canvas->Object())) Collect(PlaceWidget(canvas->Object()), Feedback::Ignored, wanted, widgets);
    }
    return widgets;
}

PlacedWidget PlaceWidget(SceneObject& object) {
    const Canvas* canvas = object.Find<Canvas>();
    const PlacedWidget parent = canvas || !object.Parent() ? ScreenFor(canvas) : PlaceWidget(*object.Parent());
    return PlaceChild(parent, ChildFrames(parent), object);
}

const PlacedWidget* WidgetAt(std::span<const PlacedWidget> widgets, Vec2 pixel) {
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [pixel](const PlacedWidget& widget) {
        return widget.Contains(pixel) && TakesTouch(widget);
    });
    return found == widgets.rend() ? nullptr : &*found;
}

bool IsTappable(std::span<const PlacedWidget> widgets, const PlacedWidget& widget) {
    if (!IsUsable(widget)) return false;
    const Vec2 center = widget.ToScreen(widget.size / 2.0f);
    const PlacedWidget* hit = ViewOf(widget).Contains(center) ? WidgetAt(widgets, center) : nullptr;
    return hit && hit->object->FindInParents<Control>() == widget.control;
}

bool IsScrolledAway(std::span<const PlacedWidget> widgets, const PlacedWidget& widget) {
    const auto* list = widget.clip ? widget.object->FindInParents<ScrollView>() : nullptr;
    if (!list || !IsUsable(widget)) return false;
    const Rect view = ViewOf(widget);
    if (view.Contains(widget.ToScreen(widget.size / 2.0f))) return false;
    // A finger that drags the list has to reach it first.
    const PlacedWidget* hit = view.width > 0 && view.height > 0 ? WidgetAt(widgets, view.Center()) : nullptr;
    return hit && hit->object->IsWithin(list->Object());
}

}  // namespace kd
