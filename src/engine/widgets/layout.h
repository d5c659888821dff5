#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/placement.h"
#include "engine/widgets/sprite.h"

namespace cove {

class Rect;

enum class Flow { Column, Row, Grid };

/// Lines up the active children that have a `Rect`, from the top left, in place of their anchors.
///
/// A child keeps its size, and its anchored position moves it from its place. One whose anchors are apart across the
/// line stretches between the paddings; those whose anchors are apart along it share the room that is left.
class Layout final : public Component {
 public:
  struct Cell {
    const Rect* rect;
    Box box;
  };

  /// The children's rectangles within that area, in their order.
  std::vector<Cell> Arrange(const Box& area) const;
  /// The size that holds them all, padding included, given that width or `kUnbounded`.
  Vec2 Measure(float width) const;

  void Describe(Fields& fields) override;

 private:
  /// From the top left corner of a block, with y down; gives the block's size.
  Vec2 LineUp(std::vector<Cell>& cells, Vec2 room) const;
  Vec2 Tile(std::vector<Cell>& cells, Vec2 room) const;
  Vec2 Pack(std::vector<Cell>& cells, Vec2 room) const;

  Flow _flow = Flow::Column;
  int _columns = 1;
  Vec2 _spacing{0};
  Insets _padding;
  /// Where the children gather when there is room to spare, like an anchor.
  Vec2 _align{0.5F};
};

}  // namespace cove
