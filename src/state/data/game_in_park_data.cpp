/*
 * Reads the attractions with their developments, prices and figures, and checks what later
 * calculations rely on: parallel lists of equal length, levels in rising order, a ride time above
 * 0 and a single attraction of each kind. Fields are read first and checked afterwards, and a
 * check may need the one before it to have held.
 */
#include "state/data/game_in_park_data.h"

#include <algorithm>
#include <set>

namespace cove {

void DevelopmentGameInPark::Describe(Fields& fields) {
  fields("icon", icon);
  fields.Required("titlePopup", titlePopup);
  fields("description", description);
}

void PriceUpgradeSeatsData::Describe(Fields& fields) {
  fields.Required("price", price);
  fields.Required("level", AtLeast(0, level));

  // Unlike a `PriceText`, a text that is no number is accepted here and leaves `amount` empty, so
  // its users must test it before reading it. "-5" does parse, and is then refused.
  amount = ParseAmount(price);
  fields.ExpectAt("price", !amount || *amount >= 0, "a price cannot be below 0");
}

void LevelUpgradeData::Describe(Fields& fields) {
  fields.Required("lstDevelopmentGameInPark", lstDevelopmentGameInPark);
  fields.Required("lstPriceUpgradeSeatsData", lstPriceUpgradeSeatsData);
  fields.Required("lstPriceUpgradeQueue", lstPriceUpgradeQueue);
}

void MultiplierData::Describe(Fields& fields) {
  fields("lstIcon", lstIcon);
  fields.Required("lstLevelDevelopment", lstLevelDevelopment);
  fields.Required("lstMultiplier", lstMultiplier);

  // Must come before the next check, which reads the first entry.
  fields.Expect(!lstLevelDevelopment.empty(), "an attraction needs a development");
  // The order lets `CalculatorIncomeGameInPark` stop at the first development that is still too
  // high. Equal neighbours pass, as in 1, 10, 10.
  fields.Expect(lstLevelDevelopment.front() >= 1 && std::ranges::is_sorted(lstLevelDevelopment),
                "the levels must rise from 1 or more");
  fields.Expect(lstMultiplier.size() == lstLevelDevelopment.size(), "each development needs one multiplier");
  // Icons can be left out as a whole, which gives one empty sprite for each development. A partial
  // list, such as two icons for three developments, is refused.
  if (lstIcon.empty()) lstIcon.resize(lstMultiplier.size());
  fields.Expect(lstIcon.size() == lstMultiplier.size(), "each development needs one icon");
}

void GameInParkData::Describe(Fields& fields) {
  fields.Required("priceBuilding", priceBuilding);
  fields.Required("constructionType", constructionType);
  // Here the name means the member, which hides the type of the same name within this struct.
  fields.Required("LevelUpgradeData", LevelUpgradeData);
  fields.Required("multiplierData", multiplierData);
  fields.Required("duration", duration);
  fields.Required("seatsDefault", AtLeast(0, seatsDefault));
  fields.Required("queueDefault", AtLeast(0, queueDefault));
  fields.Required("costBase", AtLeast(0.0F, costBase));
  fields.Required("rate", AtLeast(0.0F, rate));
  fields.Required("costBaseIncome", AtLeast(0.0F, costBaseIncome));
  fields.Required("rateIncome", AtLeast(0.0F, rateIncome));
  fields.Required("titleContent", titleContent);
  fields.Required("upgradeContent", upgradeContent);
  fields.Required("increaseSeatingContent", increaseSeatingContent);
  fields.Required("increaseQueueContent", increaseQueueContent);
  fields.Required("amountSeatsUpgrade", AtLeast(0, amountSeatsUpgrade));
  fields.Required("amountQueueUpgrade", AtLeast(0, amountQueueUpgrade));
  fields.Required("listEpicGameData", listEpicGameData);
  fields.Required("lstCameraZoomData", lstCameraZoomData);

  // `GetCapacityConstruction` divides by the duration, so 0 must be refused as well as negative
  // values.
  fields.Expect(duration > 0, "a ride takes time");
  fields.Expect(LevelUpgradeData.lstDevelopmentGameInPark.size() >= multiplierData->lstLevelDevelopment.size(),
                "each development needs a title");
  fields.Expect(!lstCameraZoomData.empty(), "the camera needs a target");
}

void ListGameInParkData::Describe(Fields& fields) {
  fields.Required("lstGameInParkContentData", lstGameInParkContentData);

  std::set<ConstructionType> kinds;
  for (const GameInParkData* game : lstGameInParkContentData) {
    // `second` is false when the kind is already in the set. The kind is part of the key under
    // which an attraction's fragments are stored, so two attractions of one kind would share their
    // counts.
    fields.Expect(kinds.insert(game->constructionType).second, "two attractions are of one kind");
  }
  // This refuses an empty list too.
  fields.Expect(kinds.contains(ConstructionType::ROLLER_COASTER), "the roller coaster is missing");
}

}  // namespace cove
