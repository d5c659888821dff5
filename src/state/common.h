#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "state/kinds.h"

namespace cove {

class Button;

/// What several components share while the application runs. None of it is stored.
struct Common {
  static inline int AmountCarOccupied = 0;
  /// The attraction whose popup was opened last.
  static inline ConstructionType ConstructionTypeGameInPark = ConstructionType::WHEEL;

  static inline bool IsBoostRevenue = false;
  static Reactive<bool> IsBoostSpeedGameInPark;
  static Reactive<bool> IsBoostFreeCheckIn;
  /// The booster whose offer was opened last.
  static inline cove::AdsType AdsType = cove::AdsType::NONE;
  static inline bool PopupAdsOfflineOpen = false;

  /// From the purchase of an island until the camera has flown in over it.
  static inline bool IsResetIsland = false;
  static inline bool IsSkipTut = false;
  static inline bool IsTutorialShowing = false;
  /// From the purchase of an egg machine until its last egg has been shown.
  static inline bool IsUseMachine = false;
  static inline bool IsInfinityMoney = false;

  /// The close buttons of the open popups; the back key presses the last.
  static std::vector<Handle<Button>> LstBtnClose;

  static constexpr float TimeAnimQuestItem = 0.25F;
  /// The value of `posXQuestSpawn` that has cards placed by their position in the row.
  static constexpr float kNoQuestSpawn = -100;
  static inline float posXQuestSpawn = kNoQuestSpawn;

  // Inline sprites for texts.
  static const std::string iconMoney;
  static const std::string iconGold;
  static constexpr std::string_view IconCostEpic = "<sprite=0>";
  static constexpr std::string_view IconMoneyEpic = "<sprite=1>";
  static constexpr std::string_view IconTimeEpic = "<sprite=2>";
  static constexpr std::string_view IconSpeedEpic = "<sprite=3>";
  static constexpr std::string_view IconUserEpic = "<sprite=4>";

  /// Forgets what describes the objects of one park scene, and would be wrong in the next.
  static void ResetForNewPark();
  /// Puts everything back as it is when the application starts.
  static void ResetAll();
};

}  // namespace cove
