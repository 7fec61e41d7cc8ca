#pragma once

#include "platform/ui/Control.h"

namespace kd {

/// A window onto a larger child, moved by a drag or the wheel. It masks what is below it.
class ScrollView : public Control {
public:
    ScrollView() { pressedScale = 1; }

    /// A child whose anchor and pivot are at the top, or at the left.
    Ref<RectTransform> content;
    bool vertical = true;

    /// 0 at the top or left, 1 at the far end.
    float Progress() const;
    void SetProgress(float progress);
    void ScrollBy(float distance);
    /// Brings a descendant as near to the middle as the ends allow.
    void ScrollTo(const SceneObject& descendant);

private:
    Grip FingerGrip() const override { return Grip::Drag; }
    void OnPointer(const Pointer& pointer) override;
    void OnFrame() override;
    float Offset() const;
    float Range() const;

    float velocity_ = 0;  // units a second
    float dragged_ = 0;   // since the last frame
};

}  // namespace kd
