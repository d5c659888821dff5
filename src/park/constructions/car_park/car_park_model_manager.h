#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cove {

/// Marks the group of objects that fences one parking place.
class CarParkingFenceSlot final : public Component {};

/// The scenery that comes and goes as the car park grows. Of each group, the direct children pop in or shrink away.
class CarParkModelManager final : public Component {
 public:
  /// The next hidden fence, if any is left.
  void ShowFencesSlot();
  /// The next group of trees and rocks, if any is left.
  void DisableTreeAndRock();
  void DisableBasementRock() const;
  void ActiveRoofBasement() const;
  void DisableRoofBasement() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void GetFencesSlot();
  void DisableFencesSlot() const;

  /// Those still hidden.
  std::vector<Handle<Object>> _fencesGround;
  /// Those still standing.
  std::vector<Handle<Object>> _treeAndRocks;
  Handle<Object> _roofbasement;
  Handle<Object> _basementRock;
};

}  // namespace cove
