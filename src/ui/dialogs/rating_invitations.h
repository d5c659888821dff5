#pragma once

#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"

namespace cove {

/// Opens the rating dialog when a press on its object ends.
class RateMeScript final : public Component, public PointerUpHandler {
 public:
  void OnPointerUp(const PointerEvent& event) override;
};

/// The mascot in the park that opens the rating dialog. It leaves when tapped, and returns once, with the next scene.
class RateModel final : public Component, public PointerUpHandler {
 public:
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnFirstRun() override;

  void Activate();
  void Show(bool shown) const;
};

}  // namespace cove
