#pragma once

#include "ui/popup/popup.h"

namespace cove {

/// The page that explains how money is written, over the settings. It makes no sound; the back key closes it first.
class CurrencyInfoPopup final : public Popup {
 public:
  void ClosePopup() override;

 private:
  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;
};

}  // namespace cove
