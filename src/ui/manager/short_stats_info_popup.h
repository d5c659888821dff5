#pragma once

#include "engine/scene/component.h"

namespace cove {

class Text;

/// The park's three incomes in a small panel, which `ConstString::OpenShortStats` shows and hides.
class ShortStatsInfoPopup final : public Component {
 private:
  static constexpr float kRefreshSeconds = 1;

  void OnFirstRun() override;
  void OnFrame() override;

  void Show(bool shown);
  void WriteLines();
  void WriteParkingLine();

  Handle<Object> _popupGroup;
  Handle<Text> _parkingIncomeTxt;
  Handle<Text> _EntranceTicketTxt;
  Handle<Text> _AttractionTxt;
  bool _isShowStats = false;
  float _timeUpdateShortStats = kRefreshSeconds;
};

}  // namespace cove
