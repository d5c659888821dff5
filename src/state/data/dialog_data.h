#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace cove {

/// A panel of the offer dialog.
enum class DialogType {
  INVESTER_REWARD_MONEY,
  INCREASE_SPEED_GAME,
  FREE_CHECKIN,
  CALL_SHIP,
  INCREASE_REVENUE,
  INVESTER_REWARD_GOLD,
  INCREASE_REWARD_OFFLINE,
  REWARD_OFFLINE_WITHOUT_ADS,
};

struct DialogData {
  DialogType dialogType{};
  /// Handed to the dialog unchanged.
  std::string content;

  void Describe(Fields& fields);
};

struct ListDialogData final : Asset {
  std::vector<DialogData> lstDialogData;

  void Describe(Fields& fields) override;
};

}  // namespace cove
