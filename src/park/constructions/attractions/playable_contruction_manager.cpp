/*
 * Turns attractions of the scene into built ones, whether they come from the save or have just
 * been bought. Both ways lead to BuildNewConstruction, which finds the attraction by its type, has
 * it show its model and scenery, and announces it. The saved ones follow a delay after the first
 * frame, while a purchase arrives as a message and is handled at once.
 */
#include "park/constructions/attractions/playable_contruction_manager.h"

#include "state/data/game_in_park_data.h"
#include "state/game_data_manager.h"
#include "state/messages.h"

namespace cove {

namespace {

constexpr Seconds kLoadParkAfter{1};

}  // namespace

void PlayableConstructionInfo::Describe(Fields& fields) {
  fields("name", name);
  fields.Required("playableConstruction", playableConstruction);
}

// The event's default name, which stands unless the content gives another under "buildEvent".
PlayableContructionManager::PlayableContructionManager() : _buildEvent(MessageName::kOnBuildConstruction) {}

void PlayableContructionManager::Describe(Fields& fields) {
  fields("playableContructions", _playableContructions);
  fields("playableConstructionInfos", _playableConstructionInfos);
  fields("buildEvent", _buildEvent);
}

void PlayableContructionManager::OnCreate() {
  Bus().Listen(ConstString::BuildNewConstruction, this, &PlayableContructionManager::BuildNewConstruction, Takes::Now);
}

void PlayableContructionManager::OnFirstRun() {
  After(this, kLoadParkAfter, [this] {
    for (const GameInParkData* game : GameDataManager::GetListGameInParkActive()) {
      BuildNewConstruction(game->constructionType);
    }
  });
}

PlaySection* PlayableContructionManager::GetInfoPlaySection(SectionEnum sectionEnum) const {
  for (PlaySection* section : GetObject().GetAllInChildren<PlaySection>()) {
    if (section->sectionEnum == sectionEnum) return section;
  }
  return nullptr;
}

void PlayableContructionManager::BuildNewConstruction(ConstructionType type) {
  for (const PlayableConstructionInfo& info : _playableConstructionInfos) {
    AbstractPlayableConstruction& attraction = *info.playableConstruction;
    if (attraction.constructionType != type) continue;
    // Only starts the appearance: the model itself is put up after the clearing time, so it is not
    // there yet when the build event goes out.
    attraction.InitModel();
    attraction.EnableCollider();
    attraction.ActiveAndDeavtiveModelOnArea();
    _playableContructions.emplace_back(&attraction);
    // Sent last, so that a listener already finds the attraction in the list.
    Bus().Send(_buildEvent, type);
  }
}

}  // namespace cove
