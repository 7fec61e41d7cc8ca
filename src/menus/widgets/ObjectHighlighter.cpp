/*
 * Switches a tab's heading between its open and closed look.
 */
#include "menus/widgets/ObjectHighlighter.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kd {

void ObjectHighlighter::HighlightObject(bool isActive) {
    HighlighterText->color = isActive ? HighlighterColor : unselectedColor;
    // Copies the text's colour, so the text has to be set first.
    if (icon) icon->color = HighlighterText->color;
    HighlighterObject->SetActive(isActive);
}

}  // namespace kd
