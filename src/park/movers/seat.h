#pragma once

#include "engine/scene/component.h"

namespace cove {

/// Marks where a guest sits in a car or on a ride, and where a guest's hand holds food. A model on it is not shown.
class Seat final : public Component {
 private:
  void OnFirstRun() override;
};

}  // namespace cove
