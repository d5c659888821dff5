#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "state/data/dialog_data.h"

namespace cove {

class Component;
class Object;

/// What all three investors have in common: the glow while one is on offer, and the gift.
class InvestorVisit {
 public:
  using MoneyTextMaker = void (*)(Vec3 position, double money);

  /// Glows over the investor and opens the pearl.
  void Begin(const Component& investor);
  /// Puts the glow out and closes the pearl.
  void End();
  bool IsGlowing() const { return _collectMoneyFx != nullptr; }

  /// Gold comes up that many times in ten, and never on the first island.
  void DrawGift(int goldInTen);
  bool IsMoney() const { return _isRewardMoney; }
  DialogType Panel() const;
  /// Its icon and amount.
  std::string GiftText() const;
  void Pay(const Component& investor, MoneyTextMaker showMoneyText) const;

 private:
  Handle<Object> _collectMoneyFx;
  bool _isRewardMoney = true;
  int _rewardGold = 0;
  double _rewardMoney = 0;
};

}  // namespace cove
