#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

// Components that lay out rows and rings of seats from one template.
namespace cove {

/// Puts seats on a level circle round itself, all facing its way. The first is towards +z.
class DivinePositionCircle final : public Component {
 public:
  /// The place of that seat. The seats are a whole number of degrees apart, so the last gap may be wider.
  Vec3 GetAngle(int index) const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  int _numberOfPosition = 0;
  float _distanceFromCenter = 0;
  Prefab _template;
};

enum class Axis { X, Y, Z };

/// Puts seats in pairs to either side of itself along an axis of the world, and an odd one in the middle.
class DivinePositionLine final : public Component {
 public:
  Vec3 GetPos(int i) const;
  Vec3 GetInvertPos(int i) const { return GetPos(-i); }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Axis _axis = Axis::X;
  /// From one seat to the next.
  float _distanceFromCenter = 0;
  int _numberOfPos = 0;
  Prefab _template;
};

/// Marks a place of a `GroupOfPosition`.
class SpherePosition final : public Component {};

/// Collects the places on and below its object.
class GroupOfPosition final : public Component {
 public:
  const std::vector<Handle<SpherePosition>>& SpherePositions() const { return _spherePositions; }

 private:
  void OnCreate() override;

  std::vector<Handle<SpherePosition>> _spherePositions;
};

}  // namespace cove
