#pragma once

#include "engine/scene/component.h"

namespace cove {

/// The pooled text that rises over the park where money was earned.
class MoneyEffect final : public Component {
 public:
  /// Takes one from the pool "moneyText" and starts it.
  static void Show(Vec3 position, double value);

  /// It returns itself to its pool when it has faded.
  void StartEffect(double value);

  void Check(const ContentCheck& check) const override;
};

}  // namespace cove
