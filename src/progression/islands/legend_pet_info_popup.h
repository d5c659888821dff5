#pragma once

#include "engine/scene/component.h"

namespace cove {

/// Wakes the legend pet, the object "VipModel", from its stone when the park starts.
class LegendPetInfoPopup final : public Component {
 public:
  void AnimLegendPetAppear() const;

 private:
  void OnFirstRun() override;

  Handle<Object> _brachiosaurus;
  Handle<Object> _petrified;
  Handle<Object> _openFx;
};

}  // namespace cove
