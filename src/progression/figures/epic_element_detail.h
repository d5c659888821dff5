#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace cove {

class Button;
class EpicUpgradeUI;
class Rect;
class Text;
struct StepPosition;

/// One figure on a stage, with its level and its bonus. The collection has one, and the shop another for what comes
/// out of the eggs.
class EpicElementDetail final : public Component {
 public:
  void InitPopupDetail(const EpicUpgradeUI& tile, int fragments);
  /// Lets the fragments run into the bar, and then stores the new count.
  void InitPopupDetailWithAnim(EpicUpgradeUI& tile, int fragmentOrigin, int fragmentsPlus);
  /// Goes on to the next egg, once the bar stands still.
  void NextAnim();
  void ClosePopup();
  /// Closes without a sound.
  void Hide();
  /// Tells the guests and cars when the figure is one that sets their speed.
  static void CheckSendEvent(const EpicUpgradeUI& tile);

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;

  void Present(const EpicUpgradeUI& tile, std::string title);
  void CreateModel(const EpicUpgradeUI& tile);
  void ShowStep(const EpicUpgradeUI& tile, const StepPosition& at) const;
  void SetBarWidth(float width) const;
  void SetDetailDescriptionEpic(const EpicUpgradeUI& tile, int bonus) const;
  Routine FillBar(Handle<EpicUpgradeUI> tile, int fragmentOrigin, int fragmentsPlus);

  /// By `FigureType`; only the figure's own is shown.
  std::vector<Handle<Object>> _rarityLooks;
  /// Shown for a figure's first fragments.
  Handle<Object> _newFigureMark;
  ActionList _onLevelUp;

  Handle<Object> _popupGroup;
  Handle<Object> _stage;
  Handle<Text> _titleTxt;
  Handle<Text> _curLevelTxt;
  Handle<Text> _targetProcessTxt;
  Handle<Text> _levelTxt;
  Handle<Text> _detailTxt;
  Handle<Text> _fragmentPlus;
  Handle<Text> _iconValueTxt;
  Handle<Rect> _bgFillAmountProcessRtf;
  Handle<Button> _nextAnimBtn;
  Handle<Object> _model;
  RoutineHandle _fill;
};

}  // namespace cove
