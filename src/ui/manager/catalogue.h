#pragma once

#include <vector>

#include "engine/widgets/sprite.h"
#include "state/kinds.h"

// What the screens need to know about the attractions and the islands.

namespace cove {

class Object;
struct GameInParkData;
struct IslandItem;

/// Every attraction, built or not.
const std::vector<GameInParkData*>& AllAttractions();
/// The picture that stands for an attraction on cards and rows; the first one's for an attraction that is not listed.
Sprite AttractionPicture(const GameInParkData& game);
/// What the camera flies to, to show a construction; null for a kind that it is never sent to.
Object* CameraTargetOf(ConstructionType type);

/// In the order in which they are bought.
const std::vector<IslandItem>& AllIslands();
/// Null when every island is owned.
const IslandItem* IslandForSale();
bool CanPayNextIsland();

}  // namespace cove
