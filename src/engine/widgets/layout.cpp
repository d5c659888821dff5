/*
 * Packs children into a block with y down from its top left corner, which `Arrange` then sets into
 * an area with y up. `Arrange` and `Measure` share `Pack`, which gathers the children and hands
 * them to `LineUp` or `Tile`. Both keep a child's size in `box.max` until its place is known.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/rect.h"

namespace cove {

std::vector<Layout::Cell> Layout::Arrange(const Box& area) const {
  std::vector<Cell> cells;
  const Vec2 room = glm::max(area.Size() - _padding.Total(), 0.0F);
  // Negative when the block is larger than the room; with an align of 0.5 it then spills over
  // evenly on both sides.
  const Vec2 spare = room - Pack(cells, room);
  const Vec2 corner(area.min.x + _padding.left + spare.x * _align.x,
                    area.max.y - _padding.top - spare.y * (1 - _align.y));
  for (Cell& cell : cells) {
    // Turning y over makes a cell's largest y its lowest edge, so `min` and `max` trade places in
    // y.
    cell.box = {corner + Vec2(cell.box.min.x, -cell.box.max.y), corner + Vec2(cell.box.max.x, -cell.box.min.y)};
  }
  return cells;
}

Vec2 Layout::Measure(float width) const {
  std::vector<Cell> cells;
  // An unbounded width counts as no room, so that stretching children are not measured against a
  // million units.
  const float room = width < kUnbounded ? std::max(width - _padding.Total().x, 0.0F) : 0;
  return Pack(cells, {room, 0}) + _padding.Total();
}

Vec2 Layout::Pack(std::vector<Cell>& cells, Vec2 room) const {
  for (std::size_t i = 0; i < GetObject().ChildCount(); ++i) {
    const Object& child = GetObject().Child(i);
    const Rect* rect = child.IsActiveSelf() ? child.Get<Rect>() : nullptr;
    if (rect != nullptr && !rect->IgnoresLayout()) cells.push_back({rect, {}});
  }
  if (cells.empty()) return Vec2(0);
  return _flow == Flow::Grid ? Tile(cells, room) : LineUp(cells, room);
}

Vec2 Layout::LineUp(std::vector<Cell>& cells, Vec2 room) const {
  const int along = _flow == Flow::Row ? 0 : 1;
  const int across = 1 - along;
  const auto stretches = [along](const Cell& cell) { return cell.rect->AnchorSpan()[along] > 0; };

  float left = room[along] - _spacing[along] * static_cast<float>(cells.size() - 1);
  for (Cell& cell : cells) {
    if (stretches(cell)) continue;
    cell.box.max = cell.rect->SizeWithin(room);
    left -= cell.box.max[along];
  }
  Vec2 share = room;
  // In a row 300 wide with spacing 10, three children have 280; if a fixed one takes 80, the other
  // two get 100 each. The lower limit of 1 avoids a division by zero when none stretches.
  share[along] = std::max(left, 0.0F) / std::max(static_cast<float>(std::ranges::count_if(cells, stretches)), 1.0F);

  Vec2 block(0);
  for (Cell& cell : cells) {
    if (stretches(cell)) cell.box.max = cell.rect->SizeWithin(share);
    block[across] = std::max(block[across], cell.box.max[across]);
  }
  // With y down, an align of 1, the top, has to become 0.
  const Vec2 lean(_align.x, 1 - _align.y);
  for (Cell& cell : cells) {
    const Vec2 size = cell.box.max;
    cell.box.min[along] = block[along];
    cell.box.min[across] = (block[across] - size[across]) * lean[across];
    cell.box.max = cell.box.min + size;
    block[along] += size[along] + _spacing[along];
  }
  // Takes back the spacing added after the last child.
  block[along] -= _spacing[along];
  return block;
}

Vec2 Layout::Tile(std::vector<Cell>& cells, Vec2 room) const {
  const auto columns = static_cast<float>(_columns);
  const Vec2 share(std::max(room.x - _spacing.x * (columns - 1), 0.0F) / columns, 0);
  Vec2 largest(0);
  for (Cell& cell : cells) {
    cell.box.max = cell.rect->SizeWithin(share);
    largest = glm::max(largest, cell.box.max);
  }
  const Vec2 pitch = largest + _spacing;
  int index = 0;
  for (Cell& cell : cells) {
    const Vec2 size = cell.box.max;
    // Each cell is as large as the largest child, and smaller ones are centred in it. With 3
    // columns, index 4 lands in column 1 of row 1.
    cell.box.min = Vec2(index % _columns, index / _columns) * pitch + (largest - size) * 0.5F;
    cell.box.max = cell.box.min + size;
    ++index;
  }
  // Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  return Vec2(_columns, (index + _columns - 1) / _columns) * pitch - _spacing;
}

void Layout::Describe(Fields& fields) {
  fields("flow", _flow);
  fields("columns", _columns);
  fields("spacing", _spacing);
  fields("padding", _padding);
  fields("align", _align);
  fields.Expect(_columns >= 1, "a grid needs at least one column");
}

}  // namespace cove
