#pragma once

#include <string>
#include <vector>

#include "park/constructions/attractions/abstract_playable_construction.h"

namespace cove {

struct PlayableConstructionInfo {
  std::string name;
  Handle<AbstractPlayableConstruction> playableConstruction;

  void Describe(Fields& fields);
};

/// Builds attractions: those of the save a second after the start, and each new one when it is bought. The sections
/// are its children.
class PlayableContructionManager final : public Component {
 public:
  using Attractions = std::vector<Handle<AbstractPlayableConstruction>>;

  PlayableContructionManager();

  /// The built ones, in the order of their building.
  const Attractions& GetListPlayableConstruction() const { return _playableContructions; }
  /// Null when there is none.
  PlaySection* GetInfoPlaySection(SectionEnum sectionEnum) const;
  void BuildNewConstruction(ConstructionType type);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;

  Attractions _playableContructions;
  /// Every attraction of the scene, built or not.
  std::vector<PlayableConstructionInfo> _playableConstructionInfos;
  std::string _buildEvent;
};

}  // namespace cove
