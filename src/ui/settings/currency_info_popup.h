#pragma once

#include "ui/popup/popup.h"

namespace cove {

/// The page that explains how money is written. It makes no sound, and the back key passes it by.
class CurrencyInfoPopup final : public Popup {
 private:
  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;
};

}  // namespace cove
