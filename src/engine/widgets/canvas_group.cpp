/*
 * Folds a group's settings into the placement that reaches its object and everything below, while
 * `AllowsUseOf` settles use separately, by a walk up the parents.
 */
#include "engine/widgets/canvas_group.h"

namespace cove {

bool CanvasGroup::AllowsUseOf(const Object& object) {
  for (const Object* above = &object; above != nullptr; above = above->Parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group != nullptr && group->IsEnabled() && !group->_interactable) return false;
  }
  return true;
}

void CanvasGroup::Apply(Placement& placement) const {
  // Nested groups multiply: 0.5 within 0.5 shows at 0.25.
  placement.alpha *= std::clamp(_alpha, 0.0F, 1.0F);
  placement.takesTaps = placement.takesTaps && _blocksTaps;
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", _alpha);
  fields("interactable", _interactable);
  fields("blocksTaps", _blocksTaps);
  fields("keepsColors", _keepsColors);
}

}  // namespace cove
