#pragma once

#include "platform/ui/RectTransform.h"

namespace kd {

/// The root of a tree of widgets, drawn over the scene. It fills the screen less the screen inset, also when it lies
/// under another canvas, and is scaled so that it is at least ReferenceSize units large.
/// A disabled canvas draws nothing and takes no touch, nor do those under it, while its components keep running.
class Canvas : public Component {
public:
    static inline const Vec2 ReferenceSize{1280, 720};

    /// A higher one covers a lower one; of two that are equal, the one created later.
    int sortOrder = 0;
    /// For what lives in the inset itself.
    bool ignoresInset = false;

private:
    void OnCreate() override;
};

/// Fades everything below it, or keeps touches from it. At alpha 0 it takes none.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
};

}  // namespace kd
