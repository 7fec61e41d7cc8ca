#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kd {

class Image;
class Text;

/// Marks the heading of the tab that is open.
class ObjectHighlighter : public Component {
public:
    Ref<Text> HighlighterText;
    Ref<SceneObject> HighlighterObject;
    /// Optional.
    Ref<Image> icon;
    Color HighlighterColor, unselectedColor;

    void HighlightObject(bool isActive);
};

}  // namespace kd
