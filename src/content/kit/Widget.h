#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace kd::kit {

/// Where a widget comes from when its screen opens.
enum class From { Left, Right, Top, Bottom, Behind };
void AddEntrance(SceneObject& object, From side, float delay);

/// What the kit's functions return while a screen is built: a widget whose main component is a T.
/// Pass it as the parent of other widgets, or assign it to a Ref: to its T, to its object, or to any component there.
template <class T>
class Widget {
public:
    explicit Widget(T& main) : Widget(main.Object(), main, main.Object()) {}
    Widget(SceneObject& outer, T& main, SceneObject& inner) : outer_(&outer), main_(&main), inner_(&inner) {}

    T* operator->() const { return main_; }
    T& operator*() const { return *main_; }
    SceneObject& Object() const { return *outer_; }
    RectTransform& Rect() const { return outer_->Get<RectTransform>(); }
    /// A button's price, or else the first text on it.
    Text& Label() const {
        const SceneObject* price = outer_->FindChild("price");
        return *(price ? price : outer_)->FindInChildren<Text>(true);
    }
    /// Where its children go.
    operator SceneObject&() const { return *inner_; }
    template <class U>
    operator Ref<U>() const {
        if constexpr (std::is_same_v<U, SceneObject>) {
            return outer_;
        } else if constexpr (std::is_base_of_v<U, T>) {
            return main_;
        } else {
            return outer_->Get<U>();
        }
    }

    /// At a point of the parent (anchor::TopLeft), moved by x to the right and y up. Not inside a row, column or grid.
    Widget At(Vec2 point, float x = 0, float y = 0) const {
        Rect().Place(point, {x, y}, Rect().sizeDelta);
        return *this;
    }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Width(float width) const { return Fix(0, width); }
    Widget Height(float height) const { return Fix(1, height); }
    Widget Fill(Edges margins = {}) const {
        Rect().Stretch(margins);
        return *this;
    }
    /// As wide, or as tall, as the parent less this on both sides. After At, for a strip along an edge.
    Widget Wide(float margin = 0) const { return Span(0, margin); }
    Widget Tall(float margin = 0) const { return Span(1, margin); }
    /// In a row or column: takes this share of the room that the others leave.
    Widget Flex(float share = 1) const {
        Rect().flex = share;
        return *this;
    }
    /// Out of its parent's row, column or grid, so that At and Fill apply.
    Widget Floating() const {
        Rect().ignoreLayout = true;
        return *this;
    }
    /// Of a row, column or grid.
    Widget Padding(Edges padding) const {
        inner_->Get<Layout>().padding = padding;
        return *this;
    }
    /// Of a text, or of the children of a row, column or grid.
    Widget Align(Vec2 point) const {
        if constexpr (std::is_same_v<T, Text>) {
            main_->alignment = point;
        } else {
            inner_->Get<Layout>().alignment = point;
        }
        return *this;
    }
    Widget Tint(Color color) const {
        main_->color = color;
        return *this;
    }
    /// Gives it an id, "screen.widget", by which scripts can read it.
    Widget Named(std::string id) const {
        main_->Object().name = std::move(id);
        return *this;
    }
    Widget Hidden() const {
        outer_->SetActive(false);
        return *this;
    }
    /// Slides and fades in when its screen opens. `delay` is a share of the opening, 0..0.5.
    Widget Enters(From side, float delay = 0) const {
        AddEntrance(*outer_, side, delay);
        return *this;
    }

    /// For a button or toggle: calls a method of `owner`, or any callable, with these arguments.
    template <class Owner, class Handler, class... Args>
    Widget OnTap(Owner& owner, Handler handler, Args... args) const {
        main_->clicked.Subscribe(owner, std::bind_front(BindHandler(owner, handler), args...));
        return *this;
    }
    /// For a toggle, slider, dropdown or input. The handler takes the new value, or nothing.
    template <class Owner, class Handler>
    Widget OnChange(Owner& owner, Handler handler) const {
        main_->changed.Subscribe(owner, [call = BindHandler(owner, handler)](const auto& value) { Tell(call, value); });
        return *this;
    }

private:
    template <class Call, class Value>
    static void Tell(const Call& call, const Value& value) {
        if constexpr (std::is_invocable_v<const Call&, const Value&>) {
            call(value);
        } else {
            call();
        }
    }
    Widget Fix(int axis, float length) const {
        RectTransform& rect = Rect();
        (axis == 0 ? rect.fitWidth : rect.fitHeight) = false;
        rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis];
        rect.sizeDelta[axis] = length;
        return *this;
    }
    Widget Span(int axis, float margin) const {
        RectTransform& rect = Rect();
        rect.anchorMin[axis] = 0;
        rect.anchorMax[axis] = 1;
        rect.pivot[axis] = 0.5f;
        rect.anchoredPosition[axis] = 0;
        rect.sizeDelta[axis] = -2 * margin;
        return *this;
    }

    SceneObject* outer_;
    T* main_;
    SceneObject* inner_;
};

}  // namespace kd::kit
