#pragma once

#include "engine/scene/component.h"

namespace cove {

/// The pooled text that rises over the park where money was earned.
class MoneyEffect final : public Component {
 public:
  /// Takes one from the pool "moneyText" and starts it.
  static void Show(Vec3 position, double value);

  /// When it has faded it returns to its pool, or goes if it has none.
  void StartEffect(double value);

  void Check(const ContentCheck& check) const override;
};

}  // namespace cove
