#pragma once

#include "engine/scene/component.h"

namespace cove {

class Button;
class Text;
struct IslandItem;

/// One row of the island list: an island left behind, the one that the player is on, or the one for sale.
class IslandItemUI final : public Component {
 public:
  /// Fills the row, once `index` is set.
  void InitItem();

  /// The island's position in the buying order.
  int index = 0;

 private:
  /// A figure may have lowered the price since the list was last open.
  void OnEnable() override { ShowPrice(); }

  void AssignObjects();
  void ShowPrice() const;
  void CheckStatusButtonBuyNewIsland() const;

  const IslandItem* _islandItem = nullptr;
  Handle<Button> _openNewIsLandBtn;
  Handle<Text> _priceTxt;
};

}  // namespace cove
