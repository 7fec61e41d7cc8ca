/*
 * Builds the layout objects that hold other widgets: rows, columns, grids, spacers and scrolling
 * lists. Rows, columns and grids share one helper that makes them hug their content. The scrolling
 * lists pass a row or a column through a second helper, which builds it inside the scroll view.
 */
#include "content/kit/Kit.h"

namespace kd::kit {
namespace {

/// Room round a list's content, so that the mask cuts neither shadows nor highlights.
constexpr float ListPadding = 6;

template <class T>
Widget<T> Container(SceneObject& parent, std::string name) {
    RectTransform& rect = AddRect(parent, std::move(name));
    rect.fitWidth = rect.fitHeight = true;
    return Widget<T>(rect.Object().Add<T>());
}

// The content is made inside the view, pinned to the edge where the list begins and stretched
// across the other axis: a vertical list hangs from the top at full width, and its length comes
// from its children.
template <class AddContent>
Widget<ScrollView> Scroll(SceneObject& parent, std::string id, bool vertical, AddContent addContent) {
    auto& view = AddRect(parent, std::move(id)).Object().Add<ScrollView>();
    const auto content = addContent(view.Object()).Padding(Edges::All(ListPadding));
    view.vertical = vertical;
    view.content = vertical ? content.At(anchor::Top).Wide() : content.At(anchor::Left).Tall();
    // Placing the result moves the view, while children added to it land in the content. Returning
    // the view alone would put them beside the row or column and not in it.
    return {view.Object(), view, content};
}

}  // namespace

Widget<RectTransform> Group(SceneObject& parent, std::string name) {
    return Widget<RectTransform>(AddRect(parent, std::move(name)));
}

Widget<LineLayout> Row(SceneObject& parent, float spacing) {
    const auto row = Container<LineLayout>(parent, "row");
    row->spacing = spacing;
    return row;
}

Widget<LineLayout> Column(SceneObject& parent, float spacing) {
    const auto column = Container<LineLayout>(parent, "column");
    column->vertical = true;
    column->spacing = spacing;
    return column.Align(anchor::Top);
}

Widget<GridLayout> Grid(SceneObject& parent, Vec2 cell, int columns, float spacing) {
    const auto grid = Container<GridLayout>(parent, "grid");
    grid->cellSize = cell;
    grid->columns = columns;
    grid->spacing = Vec2(spacing);
    return grid;
}

void Spacer(SceneObject& parent) {
    Group(parent, "spacer").Flex();
}

Widget<ScrollView> ScrollRow(SceneObject& parent, std::string id, float spacing) {
    return Scroll(parent, std::move(id), false, [&](SceneObject& view) { return Row(view, spacing); });
}

Widget<ScrollView> ScrollColumn(SceneObject& parent, std::string id, float spacing) {
    return Scroll(parent, std::move(id), true, [&](SceneObject& view) { return Column(view, spacing); });
}

Widget<RectTransform> MrecSpace(SceneObject& canvas) {
    return Group(canvas, "mrec space").At(anchor::BottomLeft, Margin, Margin).Size(300, 250);
}

}  // namespace kd::kit
