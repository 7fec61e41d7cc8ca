/*
 * Lists the canvases and turns them into placed widgets, which are laid out anew for each query,
 * paint and routed touch. A canvas enlists itself on creation; Canvases() filters and sorts the
 * list, and queries, painting and touches start from its result. Queries lay everything out
 * without press feedback, painting does so with it, and touches use the shorter list of touch
 * takers, for which touchMarks_ is carried from call to call.
 */
#include "platform/ui/Ui.h"

#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchRouter.h"

namespace kd {
namespace {

/// Nothing for containers and for shapes without a picture.
std::optional<WidgetKind> KindOf(const PlacedWidget& widget) {
    const SceneObject& object = *widget.object;
    // The order decides. A list is ruled out before its own picture could make it an image, and
    // Control comes after the special kinds, so that it only catches what none of them matched.
    if (object.Find<ScrollView>()) return std::nullopt;
    if (object.Find<Toggle>()) return WidgetKind::toggle;
    if (object.Find<Slider>()) return WidgetKind::slider;
    if (object.Find<Dropdown>()) return WidgetKind::dropdown;
    if (object.Find<InputField>()) return WidgetKind::input;
    if (object.Find<Control>()) return WidgetKind::button;
    if (const auto* text = object.Find<Text>(); text && text->IsEnabled()) return WidgetKind::text;
    if (const auto* image = object.Find<Image>(); image && image->IsEnabled() && image->sprite)
        return WidgetKind::image;
    return std::nullopt;
}

std::string TextOn(const SceneObject& object) {
    if (const auto* image = object.Find<Image>(); image && image->sprite.font == &Font::Display()) {
        return image->sprite.lettering;
    }
    // Joined by single spaces without the empty ones: "Play", "" and "x2" give "Play x2".
    std::string texts;
    for (const Text* text : object.FindAllInChildren<Text>()) {
        if (text->IsEnabled() && !text->text.empty()) texts += (texts.empty() ? "" : " ") + text->PlainText();
    }
    return texts;
}

/// The size in canvas units of the letters, and its share of the text's own size.
std::pair<float, float> DrawnTextSize(const PlacedWidget& widget) {
    const auto* text = widget.object->Find<Text>();
    if (!text || !text->IsEnabled() || text->text.empty() || text->fontSize <= 0) return {0, 1};
    // A font size of 40 shrunk to 30 gives a share of 0.75. At 2 pixels per unit and a tweened
    // scale of 1.2, the matrix column is 2.4 long, so the drawn size is 30 * 2.4 / 2 = 36, while
    // the share stays 0.75.
    const float size = text->SizeIn(widget.size);
    // Scaled with the widget, as a tween may scale it.
    return {size * glm::length(Vec2(widget.toScreen[1])) / widget.pixelsPerUnit, size / text->fontSize};
}

bool IsClippedAway(const PlacedWidget& widget) {
    if (!widget.clip) return false;
    const Rect area = widget.ScreenRect();
    return glm::any(glm::greaterThan(area.Min(), widget.clip->Max())) ||
           glm::any(glm::lessThan(area.Max(), widget.clip->Min()));
}

}  // namespace

void Canvas::OnCreate() {
    auto& canvases = Shared<Ui>().canvases_;
    // Emptied references are dropped only here, so Canvases() has to skip those that turn up in
    // between.
    std::erase(canvases, nullptr);
    canvases.emplace_back(this);
}

Ui::Ui() : router_(std::make_unique<TouchRouter>()) {
    Shared<Renderer>().paintOverlay.Subscribe(*this, &Ui::Paint);
}

// Defined here because the header only declares TouchRouter and GlyphAtlas, and unique_ptr needs
// the whole type to delete them.
Ui::~Ui() = default;

bool Ui::IsShown(const SceneObject& widget) {
    return IsShownAmong(widget, {});
}

bool Ui::IsShownAmong(const SceneObject& widget, std::span<const SceneObject* const> holders) {
    for (const SceneObject* object = &widget; object; object = object->Parent()) {
        if (!holders.empty() && std::ranges::find(holders, object) == holders.end()) continue;
        if (const auto* canvas = object->Find<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    }
    return widget.IsActive();
}

std::vector<Canvas*> Ui::Canvases() {
    // Every canvas is listed here from its creation, so only the objects that hold one need to be searched for it.
    std::vector<Canvas*> all;
    std::vector<const SceneObject*> holders;
    for (const auto& listed : canvases_) {
        if (Canvas* canvas = listed.Get()) {
            all.push_back(canvas);
            // Disabled canvases are holders too, since one further up hides the canvases nested in
            // it.
            holders.push_back(&canvas->Object());
        }
    }
    std::vector<Canvas*> shown;
    for (Canvas* canvas : all) {
        if (canvas->IsEnabled() && IsShownAmong(canvas->Object(), holders)) shown.push_back(canvas);
    }
    // Stable, so that among equal sort orders the canvas created later stays in front.
    std::ranges::stable_sort(shown, {}, &Canvas::sortOrder);
    return shown;
}

std::vector<WidgetInfo> Ui::VisibleWidgets() {
    const auto widgets = PlaceWidgets(Canvases(), Feedback::Ignored);
    std::vector<WidgetInfo> found;
    for (const PlacedWidget& widget : widgets) {
        if (const auto kind = KindOf(widget)) {
            const auto [textSize, textShare] = DrawnTextSize(widget);
            found.push_back({widget.object, widget.object->name, *kind, TextOn(*widget.object), widget.ScreenRect(),
                             IsTappable(widgets, widget), IsScrolledAway(widgets, widget), textSize, textShare});
        }
    }
    return found;
}

std::optional<WidgetInfo> Ui::FindWidget(std::string_view id) {
    // Tappable gives 2, scrolled away 1, anything else 0. The list runs from back to front and a
    // tie replaces the best, so ranks 1, 2, 2, 0 yield the third widget.
    const auto rank = [](const WidgetInfo& widget) { return int(widget.tappable) * 2 + int(widget.scrolledAway); };
    std::optional<WidgetInfo> best;
    for (WidgetInfo& widget : VisibleWidgets()) {
        if (widget.id == id && (!best || rank(widget) >= rank(*best))) best = std::move(widget);
    }
    return best;
}

void Ui::ScrollIntoView(const SceneObject& widget) {
    // Goes from the innermost list outwards and stops at the nearest canvas.
    for (const SceneObject* object = widget.Parent(); object && !object->Find<Canvas>(); object = object->Parent()) {
        if (auto* list = object->Find<ScrollView>()) list->ScrollTo(widget);
    }
}

std::optional<WidgetInfo> Ui::BringIntoView(std::string_view id) {
    auto widget = FindWidget(id);
    if (!widget || !widget->scrolledAway) return widget;
    ScrollIntoView(*widget->object);
    // Looked up again, as the rectangle and flags found above date from before the scroll.
    return FindWidget(id);
}

bool Ui::IsOverWidget(Vec2 position) {
    return WidgetAt(PlaceTouchTakers(Canvases(), &touchMarks_), position) != nullptr;
}

void Ui::DispatchInput() {
    const Input& input = Shared<Input>();
    // The list lives only until Route returns, so no pointer into it may be kept.
    if (router_->HasWork(input)) router_->Route(input, PlaceTouchTakers(Canvases(), &touchMarks_));
}

void Ui::Paint(Overlay& overlay) {
    // Glyphs are kept at their size in pixels, so none of them is of use on a screen of another size.
    const glm::ivec2 screenSize = Shared<Device>().screenSize;
    // The stored size starts at zero, so the first paint on a screen with a size also makes the
    // atlas used below.
    if (std::exchange(atlasScreenSize_, screenSize) != screenSize) atlas_ = std::make_unique<GlyphAtlas>();

    for (const PlacedWidget& widget : PlaceWidgets(Canvases(), Feedback::Shown)) {
        if (IsClippedAway(widget)) continue;
        // Set for every widget, so that one without a clip does not inherit the clip of the widget
        // before it.
        overlay.SetClip(widget.clip);
        Brush brush(overlay, *atlas_, widget);
        for (const auto& component : widget.object->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsEnabled()) graphic->Paint(brush, widget.size);
        }
    }
    overlay.SetClip(std::nullopt);
}

}  // namespace kd
