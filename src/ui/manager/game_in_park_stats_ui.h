#pragma once

#include "engine/scene/component.h"

namespace cove {

struct GameInParkData;

/// One attraction's row in the statistics tab. A tap opens the attraction's popup.
class GameInParkStatsUI final : public Component {
 public:
  void InitData(const GameInParkData& game);

 private:
  void Refresh();
  void OpenAttraction() const;

  const GameInParkData* _gameInParkData = nullptr;
};

}  // namespace cove
