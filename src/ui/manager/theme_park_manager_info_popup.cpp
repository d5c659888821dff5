/*
 * Runs a three-tab screen that opens on the manager, marketing or statistics message. `InitPopup`
 * shows the group and hands an index to `SwitchTab`, which starts the chosen tab's content, stops
 * the others and leaves the movement to `AnimTabBtn`. The same index picks an entry of
 * `kTabNames`, `_tabs` and `_lstTabData`, so their orders must agree with `kBuilding`,
 * `kMarketing` and `kStats`.
 */
#include "ui/manager/theme_park_manager_info_popup.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "state/master.h"
#include "ui/buttons/click.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

struct TabNames {
  std::string_view button, content, group;
};
constexpr TabNames kTabNames[] = {{"BuildingTabBtn", "BuildingManagerPopup", "BuildingManagerPopupGroup"},
                                  {"MarketingTabBtn", "MarketingPopup", "MarketingPopupGroup"},
                                  {"StatsTabBtn", "StatsPopup", "StatsPopupGroup"}};

constexpr float kTabRise = 12;
constexpr float kContentFadeOutSeconds = 0.05F;

}  // namespace

void ThemeParkManagerInfoPopup::OnFirstRun() {
  SetUpScreen("PopupGroupManager");
  _topBarObj = &Find("TopBarObj");

  for (std::size_t i = 0; i < kTabCount; ++i) {
    Object& button = Find(kTabNames[i].button);
    _tabs[i] = Find<ManagerTab>(kTabNames[i].content);
    _lstTabData[i] = {&button, &Part<Image>(button, "TabWhiteImg"), &Find(kTabNames[i].group)};
    button.Get<Button>()->Clicked().Subscribe(this, [this, i] { SwitchTab(i); });
  }
  // The first button's height serves for all three, and it has to be read before a tween has moved
  // that button.
  _restingY = _lstTabData.front().ButtonObj->Get<Rect>()->AnchoredPosition().y;
}

void ThemeParkManagerInfoPopup::InitPopup(ConstructionType type) {
  using enum ConstructionType;
  if (type != MANAGERMENT && type != MARKETING && type != STATS) return;
  OpenPopup();
  _topBarObj->SetActive(true);
  SwitchTab(type == MANAGERMENT ? kBuilding : type == MARKETING ? kMarketing : kStats);
}

void ThemeParkManagerInfoPopup::ClosePopup() {
  ScreenPopup::ClosePopup();
  _topBarObj->SetActive(false);
  // "CloseAllPopup" leads here even while the popup is closed, so a tab may be disabled twice in a
  // row.
  for (const Handle<ManagerTab>& tab : _tabs) tab->DisableTab();
}

void ThemeParkManagerInfoPopup::SwitchTab(std::size_t chosen) {
  PlayClick();
  _tabs[chosen]->InitTab();
  for (std::size_t i = 0; i < kTabCount; ++i) {
    if (i != chosen) _tabs[i]->DisableTab();
  }
  AnimTabBtn(*_lstTabData[chosen].ButtonObj);
}

void ThemeParkManagerInfoPopup::AnimTabBtn(const Object& buttonObj) {
  for (TabData& tab : _lstTabData) {
    const bool isChosen = tab.ButtonObj == &buttonObj;
    // `IsOpen` outlives `ClosePopup`, so reopening on the same tab moves nothing, although
    // `InitTab` has run again.
    if (isChosen && tab.IsOpen) return;

    auto* button = tab.ButtonObj->Get<Button>();
    button->SetInteractable(false);
    Master::WaitAndDo(button, _timeTabAnim, [button] { button->SetInteractable(true); });
    if (isChosen != tab.IsOpen) RaiseOrLower(tab, isChosen);
  }
}

void ThemeParkManagerInfoPopup::RaiseOrLower(TabData& tab, bool isOpen) {
  const float alpha = isOpen ? 1 : 0;
  tab.IsOpen = isOpen;
  // The target counts from `_restingY` and not from the present height, so quick switching cannot
  // add up: resting at 40, a button goes to 52 or back to 40.
  TweenAnchoredY(*tab.ButtonObj->Get<Rect>(), _restingY + (isOpen ? kTabRise : 0), _timeTabAnim);
  TweenFade(*tab.ButtonWhiteBg, alpha, _timeTabAnim);
  TweenFade(*tab.InfoPopup->Get<CanvasGroup>(), alpha, isOpen ? _timeTabAnim : kContentFadeOutSeconds);
}

}  // namespace cove
