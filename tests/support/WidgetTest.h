#pragma once

#include <list>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace kd {

/// Adds a canvas, on which a unit is a pixel, and fingers to a fixture.
template <class Base = EngineTest>
class WidgetTest : public Base {
protected:
    static Canvas& NewCanvas(int sortOrder = 0) {
        auto& added = NewObject("Canvas").Add<Canvas>();
        added.sortOrder = sortOrder;
        return added;
    }

    /// `area` is from the parent's top left corner, y down, as pixels are.
    template <class T>
    static T& Put(SceneObject& parent, Rect area, std::string id = "widget") {
        RectTransform& rect = AddRect(parent, std::move(id));
        rect.Place(anchor::TopLeft, {area.x, -area.y}, area.Size());
        return rect.Object().Add<T>();
    }
    template <class T>
    T& Put(Rect area = {0, 0, 100, 100}, std::string id = "widget") {
        return Put<T>(canvas.Object(), area, std::move(id));
    }

    using Base::Tap;

    void Finger(TouchPhase phase, Vec2 position, int finger = 0) {
        Shared<Input>().FeedTouch(finger, phase, position);
        this->Frames();
    }
    void Tap(Vec2 position) {
        Finger(TouchPhase::Began, position);
        Finger(TouchPhase::Ended, position);
    }
    void Drag(Vec2 from, Vec2 to) {
        constexpr int Steps = 10;
        Finger(TouchPhase::Began, from);
        for (int step = 1; step <= Steps; ++step) Finger(TouchPhase::Moved, Lerp(from, to, float(step) / Steps));
        Finger(TouchPhase::Ended, to);
    }
    void SetKey(Key key, bool down) {
        Shared<Input>().FeedKey(key, down);
        this->Frames();
    }

    /// A count of the event's raises, which lasts as long as the fixture.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = counts_.emplace_back();
        event.Subscribe(*this, [&count](Args...) { ++count; });
        return count;
    }

    Canvas& canvas = NewCanvas();

private:
    std::list<int> counts_;
};

}  // namespace kd
