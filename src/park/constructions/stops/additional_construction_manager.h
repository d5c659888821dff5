#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace cove {

class Guest;

/// A place where a guest may stop between two attractions.
class AbstractAdditionalConstruction : public Component {
 public:
  /// Takes the guest or, as chance has it, does not. Calls back once: when the guest is done, or at once.
  virtual void ExecuteLogic(Guest& guest, Callback callback) = 0;

 protected:
  /// Has a new, fast guest make the stop and return to the pool.
  void SendTestGuest();
};

/// Offers each rider who comes off a ride one of the stops.
class AdditionalConstructionManager final : public Component {
 public:
  void ChooseConstruction(Guest& guest, Callback callback) const;
  void AddConstructionToList(AbstractAdditionalConstruction& stop) { _stops.emplace_back(&stop); }

  void Describe(Fields& fields) override { fields("abstractAdditionalConstructions", _stops); }

 private:
  std::vector<Handle<AbstractAdditionalConstruction>> _stops;
};

}  // namespace cove
