/*
 * Draws one figure's tile and opens its detail, for park-wide figures and those of an attraction
 * alike. Whether the attraction pointer is null decides which economy lookup supplies the data and
 * the count. InitData has to run first, since it finds the widgets and the figure that SetupUi
 * draws. SetupUi copies the stored count into `fragment`, so the two can differ until the next
 * refresh.
 */
#include "progression/figures/epic_upgrade_ui.h"

#include <fmt/format.h>

#include "engine/core/message_bus.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "progression/figures/step_position.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "state/messages.h"
#include "ui/buttons/click.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr float kTileBarWidth = 170;

}  // namespace

void EpicUpgradeUI::InitData(const GameInParkData* game) {
  Object& tile = GetObject();
  _bgFillAmountProcessRtf = &Part<Rect>(tile, "BgFillAmountProcessImg");
  _targetProcessTxt = &Part<Text>(tile, "TargetProcessTxt");
  _nameTxt = &Part<LocalizedText>(tile, "NameTxt");
  _statusInfoTxt = &Part<Text>(tile, "StatusInfoTxt");
  _curLevelTxt = &Part<Text>(tile, "CurLevelTxt");
  _bgImg = &Part<Image>(tile, "Bg");
  OnClick(Part<Button>(tile, "Bg"), this, [this] { OpenDetail(); });

  _gameInParkData = game;
  epicData = game != nullptr ? EconomyManager::GetEpicGameData(*game, epicType) : EconomyManager::GetEpicData(epicType);
  SetupUi();
}

void EpicUpgradeUI::SetupUi() {
  fragment = GetFragment();
  _nameTxt->SetKey(epicData.title);
  _bgImg->SetSprite(fragment > 0 ? epicData.icon : epicData.shadow);
  _bgImg->SetNativeSize();

  const StepPosition at = StepPosition::Of(epicData, fragment);
  _targetProcessTxt->SetText(at.ProgressText());
  // An empty step is drawn 40 by 40 instead of with no width. At 5 of 10 the bar is 5 * 170 / 10 =
  // 85 wide.
  _bgFillAmountProcessRtf->SetSize({at.fill == 0 ? kFigureBarHeight : at.BarWidth(kTileBarWidth), kFigureBarHeight});
  _curLevelTxt->SetText(std::to_string(at.step));
  _statusInfoTxt->SetText(EconomyManager::GetIconEpic(epicType) +
                          Localize("unit_percent_plus", {std::to_string(at.bonus)}));
}

int EpicUpgradeUI::GetFragment() const {
  return _gameInParkData != nullptr ? EconomyManager::GetFragmentsEpicGame(*_gameInParkData, epicType)
                                    : EconomyManager::GetFragmentEpic(epicType);
}

void EpicUpgradeUI::Announce() const {
  // A figure without a model sends nothing either, as the model is what the message delivers.
  if (_gameInParkData == nullptr || !epicData.model) return;
  const ConstructionType attraction = _gameInParkData->constructionType;
  Bus().Send(MessageName::SpawnEpic(attraction), EpicSpawn{attraction, epicType, epicData.model});
}

void EpicUpgradeUI::OpenDetail() {
  // Tests the count on show, so a tile that is still a shadow does not open, even if fragments
  // have been stored since its last refresh.
  if (fragment > 0) Bus().Send(ConstString::ShowDetailEpic, FigureView{this, fragment});
}

void EpicUpgradeUI::Describe(Fields& fields) {
  // Must be set before InitData, which looks the figure up by it.
  fields.Required("epicType", epicType);
  fields.Required("figureType", figureType);
}

void EpicUpgradeGameUI::InitData(const GameInParkData& game) const {
  Part<LocalizedText>(GetObject(), "Title").SetKey(game.titleContent);
  // These are the names of the row's child parts, so the prefab and this list must agree. Each
  // tile keeps a pointer to `game`, which therefore has to outlive the row.
  for (const std::string_view tile : {"ReduceCost", "IncreaseProfit", "IncreaseSpeed"}) {
    Part<EpicUpgradeUI>(GetObject(), tile).InitData(&game);
  }
}

}  // namespace cove
