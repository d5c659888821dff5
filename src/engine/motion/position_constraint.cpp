/*
 * Moves an object to the weighted average of its living sources' positions, worked out afresh each
 * frame.
 */
#include "engine/motion/position_constraint.h"

namespace cove {

void PositionConstraint::RemoveSource(std::size_t index) {
  if (index < _sources.size()) _sources.erase(_sources.begin() + static_cast<std::ptrdiff_t>(index));
}

void PositionConstraint::Describe(Fields& fields) {
  fields("offset", offset);
  if (const std::optional<Field> source = fields.Take("source")) AddSource(*source->As<Handle<Object>>());
}

void PositionConstraint::OnFrame() {
  Vec3 sum{0};
  float weight = 0;
  for (const Source& source : _sources) {
    if (!source.object) continue;
    sum += source.object->Position() * source.weight;
    weight += source.weight;
  }
  // Sources at x = 0 and 10 with weights 1 and 3 give 30 / 4 = 7.5. The check also keeps a total
  // of 0 from dividing.
  if (weight > 0) GetObject().SetPosition(sum / weight + offset);
}

}  // namespace cove
