#pragma once

#include <array>

#include "ui/manager/manager_tab.h"
#include "ui/popup/popup.h"

namespace cove {

/// The park manager, whose three tabs build attractions, start campaigns and show statistics.
class ThemeParkManagerInfoPopup final : public ScreenPopup {
 public:
  void SwitchTabBuilding() { SwitchTab(kBuilding); }
  void SwitchTabMarketing() { SwitchTab(kMarketing); }
  void SwitchTabStats() { SwitchTab(kStats); }
  void ClosePopup() override;

  void Describe(Fields& fields) override { fields("timeTabAnim", _timeTabAnim); }

 private:
  static constexpr std::size_t kBuilding = 0, kMarketing = 1, kStats = 2, kTabCount = 3;

  void OnFirstRun() override;

  void InitPopup(ConstructionType type) override;
  void SwitchTab(std::size_t chosen);
  void AnimTabBtn(const Object& buttonObj);
  void RaiseOrLower(TabData& tab, bool isOpen);

  Handle<Object> _topBarObj;
  std::array<Handle<ManagerTab>, kTabCount> _tabs;
  std::array<TabData, kTabCount> _lstTabData;
  /// Where the buttons of closed tabs stand.
  float _restingY = 0;
  float _timeTabAnim = 0.25F;
};

}  // namespace cove
