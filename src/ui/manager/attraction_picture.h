#pragma once

#include "engine/widgets/sprite.h"

namespace cove {

struct GameInParkData;

/// The picture that stands for an attraction on cards and rows; the first one's for an attraction that is not listed.
Sprite AttractionPicture(const GameInParkData& game);

}  // namespace cove
