#pragma once

#include "engine/core/message_bus.h"
#include "engine/scene/component.h"

namespace cove {

class Button;
class Text;
struct GameInParkData;
struct IslandItem;

/// One attraction's card in the build tab: built, for sale, or waiting for a later island.
class BuildNewGameUI final : public Component {
 public:
  const GameInParkData* gameInParkData = nullptr;

  /// Fills the card for the attraction at that place in the list.
  void InitData(int indexBuilding);
  /// Takes the price unchecked: the button's state is the guard.
  void BuildNewGame();
  static void VisitIslandPopup();
  void SetupStateButtonBuildNewGame() const;

  bool IsGameAvailableIsland() const;
  /// The island that brings the attraction; null when none does.
  const IslandItem* GetIslandDataFromGameInParkData() const;
  /// Where the camera flies for the first build; null for an attraction that is built without a flight.
  Object* GetObjCameraFollow() const;

 private:
  void ShowBuilt() const;
  void ShowLocked(int indexBuilding) const;
  void HidePurchase() const;
  void PresentFirstBuild(const Message& build);

  Handle<Button> _buildNewGameBtn;
  Handle<Text> _priceTxt;
  bool _isGameBuild = false;
};

}  // namespace cove
