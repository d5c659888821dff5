#pragma once

namespace cove {

class GameDataManager;

/// An unfinished tutorial empties the store, so a damaged mark must not pass for one.
void MendTutorialMark();

/// Moves every stored level, count and index that lies outside its table to the nearest valid value, and logs it. A
/// save can be damaged, or be older than a retuning that shortened a table.
void MendStore(const GameDataManager& data);

}  // namespace cove
