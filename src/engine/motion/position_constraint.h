#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cove {

/// Holds its object at its sources' weighted middle plus an offset, after everything else has moved. Without a living
/// source the object stays where it is. `SetEnabled` switches it.
class PositionConstraint final : public Component {
 public:
  /// In the world's axes.
  Vec3 offset{0};

  void AddSource(Object& source, float weight = 1) { _sources.push_back({&source, weight}); }
  /// Does nothing when there is no such source.
  void RemoveSource(std::size_t index);
  std::size_t SourceCount() const { return _sources.size(); }

  void Describe(Fields& fields) override;

 private:
  struct Source {
    Handle<Object> object;
    float weight;
  };

  void OnFrame() override;
  Phase FramePhase() const override { return Phase::Constraints; }

  std::vector<Source> _sources;
};

}  // namespace cove
