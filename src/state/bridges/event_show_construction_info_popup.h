#pragma once

#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"
#include "state/kinds.h"

namespace cove {

/// Opens a construction's popup when its collider is tapped, unless the tap was a drag or some popup is open.
class EventShowConstructionInfoPopup final : public Component,
                                             public PointerUpHandler,
                                             public DragHandler,
                                             public PointerClickHandler {
 public:
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  bool isMouseDrag = false;
  bool isShowPopup = false;

  void Describe(Fields& fields) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& /*event*/) override { isMouseDrag = true; }
  /// Keeps the click from going on to a parent.
  void OnPointerClick(const PointerEvent& /*event*/) override {}

 private:
  void OnFirstRun() override;
};

}  // namespace cove
