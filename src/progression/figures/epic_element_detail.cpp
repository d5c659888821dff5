/*
 * Shows one figure with its model, level, bar and bonus text, either at rest or with new fragments
 * flowing in. Both entries go through Present for the frame and ShowStep for the numbers; the
 * animated one leaves the latter to FillBar, which redraws frame by frame and saves the count only
 * at its end. FillBar then reports to EpicMachineController, which drops its current egg, and
 * NextAnim asks that controller for another. _fill holds the one running animation, and stopping
 * it early means that the count is not saved here.
 */
#include "progression/figures/epic_element_detail.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/message_bus.h"
#include "engine/motion/tween.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"
#include "presentation/sound/audio_manager.h"
#include "progression/figures/epic_machine_controller.h"
#include "progression/figures/epic_upgrade_ui.h"
#include "progression/figures/step_position.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "ui/buttons/click.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr float kDetailBarWidth = 433.8F;
constexpr float kFragmentsPerSecond = 2;

constexpr Vec3 kModelPosition{0, -40, -200};
constexpr Vec3 kModelAngles{0, 90, 0};
constexpr Vec3 kModelScale{1000};
constexpr Vec3 kModelTurn{0, 720, 0};
constexpr float kModelTurnSeconds = 6;

/// Empty for a kind that no attraction has.
std::string_view AttractionBonusKey(EpicType kind) {
  switch (kind) {
    case EpicType::GAME_REDUCE_COST:
      return "reduce_the_upgrade_cost_for";
    case EpicType::GAME_INCREASE_PROFIT:
      return "increase_the_profit";
    case EpicType::GAME_INCREASE_SPEED:
      return "increase_speed_of";
    default:
      return {};
  }
}

}  // namespace

void EpicElementDetail::OnFirstRun() {
  Object& root = GetObject();
  _popupGroup = &Part(root, "PopupGroup");
  _stage = &Part(*_popupGroup, "FigureStage");
  _titleTxt = &Part<Text>(root, "TitleTxt");
  _curLevelTxt = &Part<Text>(root, "CurLevelTxt");
  _targetProcessTxt = &Part<Text>(root, "TargetProcessTxt");
  _levelTxt = &Part<Text>(root, "LevelTxt");
  _detailTxt = &Part<Text>(root, "DetailTxt");
  _fragmentPlus = &Part<Text>(root, "FragmentPlus");
  _iconValueTxt = &Part<Text>(root, "IconValueTxt");
  _bgFillAmountProcessRtf = &Part<Rect>(root, "BgFillAmountProcessImg");
  _nextAnimBtn = &Part<Button>(root, "NextAnimBtn");

  _nextAnimBtn->Clicked().Subscribe(this, [this] { NextAnim(); });
  Part<Button>(root, "ClosePopupBtn").Clicked().Subscribe(this, [this] { ClosePopup(); });
  Bus().Listen(ConstString::CloseAllPopup, this, &EpicElementDetail::ClosePopup, Takes::NextFrame);
}

void EpicElementDetail::InitPopupDetail(const EpicUpgradeUI& tile, int fragments) {
  Present(tile, ToUpper(Localize(tile.epicData.title)));
  ShowStep(tile, StepPosition::Of(tile.epicData, fragments));
}

void EpicElementDetail::InitPopupDetailWithAnim(EpicUpgradeUI& tile, int fragmentOrigin, int fragmentsPlus) {
  Present(tile, Localize(tile.epicData.title));
  if (_newFigureMark) _newFigureMark->SetActive(fragmentOrigin == 0);
  if (fragmentOrigin == 0) tile.Announce();
  _fragmentPlus->SetText(fmt::format("+ {} {}", fragmentsPlus, Localize("fragment")));

  // An earlier fill must not go on writing the same bar and texts beside the new one.
  _fill.Stop();
  _fill = StartRoutine(this, FillBar(&tile, fragmentOrigin, fragmentsPlus));
}

void EpicElementDetail::NextAnim() {
  // While the bar fills, the controller still holds this egg; drawing the next would overwrite it
  // before its fragments are saved.
  if (_fill.IsRunning()) return;
  PlayClick();
  EpicMachineController::Instance->StartRandomEpicAndOpenNextEpic();
  ClosePopup();
}

void EpicElementDetail::ClosePopup() {
  PlayClick();
  Hide();
}

void EpicElementDetail::Hide() {
  // Stopping in mid-fill saves nothing here; the controller keeps the egg, and HandOutTheRest can
  // still store it.
  _fill.Stop();
  if (_model) _model->Destroy();
  _popupGroup->SetActive(false);
}

void EpicElementDetail::CheckSendEvent(const EpicUpgradeUI& tile) {
  if (tile.epicType == EpicType::SECURITY_ACCESS_QUICKER || tile.epicType == EpicType::VISITOR_MOVE_FASTER) {
    Bus().Send(ConstString::EventChangeSpeedMove);
  }
}

void EpicElementDetail::Present(const EpicUpgradeUI& tile, std::string title) {
  for (std::size_t rarity = 0; rarity < _rarityLooks.size(); ++rarity) {
    // A figureType of value 1 leaves only _rarityLooks[1] active, so the list must follow the
    // order of the enum.
    _rarityLooks[rarity]->SetActive(rarity == static_cast<std::size_t>(tile.figureType));
  }
  _popupGroup->SetActive(true);
  _titleTxt->SetText(std::move(title));
  _iconValueTxt->SetText(EconomyManager::GetIconEpic(tile.epicType));
  CreateModel(tile);
}

void EpicElementDetail::CreateModel(const EpicUpgradeUI& tile) {
  if (_model) _model->Destroy();
  if (!tile.epicData.model) return;
  _model = &Instantiate(tile.epicData.model, _stage);
  _model->SetLocalPose({.position = kModelPosition, .rotation = FromEuler(kModelAngles), .scale = kModelScale});
  TweenLocalTurn(*_model, kModelTurn, kModelTurnSeconds).With(Ease::Linear).Loop(kForEver);
}

void EpicElementDetail::ShowStep(const EpicUpgradeUI& tile, const StepPosition& at) const {
  _targetProcessTxt->SetText(at.ProgressText());
  // An empty bar is drawn as wide as it is high, not with width 0.
  SetBarWidth(at.fill == 0 ? kFigureBarHeight : at.BarWidth(kDetailBarWidth));
  _curLevelTxt->SetText(std::to_string(at.step));
  // The label names the level being worked on: at step 3 it reads 4, while _curLevelTxt reads 3. A
  // figure that counts as complete at step 0 still reads level 1.
  _levelTxt->SetText(at.isComplete && at.step > 0 ? Localize("max")
                                                  : fmt::format("{} {}", Localize("level"), at.step + 1));
  SetDetailDescriptionEpic(tile, at.bonus);
}

void EpicElementDetail::SetBarWidth(float width) const { _bgFillAmountProcessRtf->SetSize({width, kFigureBarHeight}); }

void EpicElementDetail::SetDetailDescriptionEpic(const EpicUpgradeUI& tile, int bonus) const {
  // A figure tied to an attraction gets a sentence built from its kind and the attraction's name;
  // the others use their own description. A kind without a key leaves the text as it is.
  const GameInParkData* game = tile.FigureAttraction();
  if (game == nullptr) {
    _detailTxt->SetText(fmt::format("{} <color=#12EF5E> {}</color>{}", Localize(tile.epicData.description),
                                    Localize("unit_percent", {std::to_string(bonus)}), Localize("full_stop")));
  } else if (const std::string_view key = AttractionBonusKey(tile.epicType); !key.empty()) {
    _detailTxt->SetText(fmt::format("{} <color=#C0E54C>{}</color> <color=#27EB70> {}</color>", Localize(key),
                                    Localize(game->titleContent), Localize("unit_percent", {std::to_string(bonus)})));
  }
}

Routine EpicElementDetail::FillBar(Handle<EpicUpgradeUI> tile, int fragmentOrigin, int fragmentsPlus) {
  const EpicData& figure = tile->epicData;
  const int total = fragmentOrigin + fragmentsPlus;
  _nextAnimBtn->SetInteractable(false);

  int level = figure.LevelAt(fragmentOrigin);
  // From 3 fragments with 2 more, whole goes 3, 4, 5 at about 0, 0.5 and 1 second, and the loop
  // leaves at 5.
  for (auto count = static_cast<float>(fragmentOrigin);; count += kFragmentsPerSecond * Time().Delta()) {
    // The cap matters when a long frame carries count past total; the last pass then shows exactly
    // total.
    const int whole = std::min(static_cast<int>(count), total);
    const StepPosition at = StepPosition::Of(figure, whole);
    ShowStep(*tile, at);
    // level starts at the one already held, so the sound marks only a rise; a single frame that
    // passes two levels plays it once.
    if (std::exchange(level, figure.LevelAt(whole)) < figure.LevelAt(whole)) {
      AudioManager::PlayAudioSound("LevelUp");
      _onLevelUp.Run();
    }
    if (whole == total) break;
    // Adds the part of the next fragment: at size 10 and count 3.5, 0.5 * 433.8 / 10 = 21.69 more
    // width.
    SetBarWidth(at.BarWidth(kDetailBarWidth) + glm::fract(count) * kDetailBarWidth / static_cast<float>(at.size));
    co_await NextFrame();
  }

  // Saved before OnEggStored, which drops the egg and writes the reduced budgets; the other way
  // round, an end in between would lose the fragments. CheckSendEvent follows, so that listeners
  // can find the new count.
  EconomyManager::SetFragmentEpic(*tile, total);
  EpicMachineController::Instance->OnEggStored();
  CheckSendEvent(*tile);
  _nextAnimBtn->SetInteractable(true);
}

void EpicElementDetail::Describe(Fields& fields) {
  fields("rarityLooks", _rarityLooks);
  fields("newFigureMark", _newFigureMark);
  fields("onLevelUp", _onLevelUp);
}

}  // namespace cove
