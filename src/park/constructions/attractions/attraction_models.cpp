// How an `AbstractPlayableConstruction` appears, and changes its model with its level.
#include <algorithm>

#include "engine/core/log.h"
#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/constructions/attractions/sub_construction_base.h"
#include "presentation/effects/scale_effect.h"
#include "state/game_data_manager.h"
#include "state/master.h"

namespace cove {

namespace {

/// What was there before has this long to shrink away.
constexpr Seconds kClearingTime{1.6};

}  // namespace

// The stored level may lie between two models, and LoadModelLevel wants an exact match, so this
// first finds the highest model level not above it. With models at 0, 5 and 10 and a stored level
// of 7, shown goes from 0 to 5 and stays there. This relies on the levels rising.
void AbstractPlayableConstruction::InitModel() {
  if (modelLevelDataAsset == nullptr) return;
  const int level = GameDataManager::GetLevelTicketPriceGame(constructionType);
  int shown = 0;
  for (const ModelLevelData& model : modelLevelDataAsset->ModelLevelDatas) {
    if (model.level <= level) shown = model.level;
  }
  LoadModelLevel(shown);
}

void AbstractPlayableConstruction::LoadModelLevel(int level) {
  if (modelLevelDataAsset == nullptr) return;
  for (const ModelLevelData& model : modelLevelDataAsset->ModelLevelDatas) {
    if (model.level == level) StartRoutine(this, SwapModel(&model));
  }
}

void AbstractPlayableConstruction::LoadNextModel() {
  if (modelLevelDataAsset == nullptr) {
    LogWarning("no data path to load model");
    return;
  }
  const std::vector<ModelLevelData>& models = modelLevelDataAsset->ModelLevelDatas;
  StartRoutine(this, SwapModel(&models[_modelsShownInTurn++ % models.size()]));
}

// Swaps may overlap. Only the first retires the old model; each then waits, destroys whatever
// stands there and puts up its own, so the last one started stays.
Routine AbstractPlayableConstruction::SwapModel(const ModelLevelData* next) {
  if (_pendingSwaps++ == 0) DestroyModel();
  co_await kClearingTime;
  if (_model) _model->Destroy();
  _model = &Instantiate(Master::LoadPrefab(next->url), &GetObject());
  --_pendingSwaps;
}

void AbstractPlayableConstruction::DestroyModel() {
  if (!_model) return;
  // Riders are let go before the parts shrink. The ride's callback comes later, when SwapModel
  // destroys the model.
  if (auto* ride = RideModel<SubConstructionBase>()) ride->Retire();
  if (const auto* parts = _model->Get<ScaleEffectGroup>()) parts->ScaleDownAllObject();
}

void AbstractPlayableConstruction::ActiveAndDeavtiveModelOnArea() {
  _playSection->DeactivateWildAreaObject();
  // The same wait as in SwapModel, so the tended scenery grows once the wild pieces have had time
  // to shrink.
  After(_playSection, kClearingTime, [section = _playSection] { section->ActivateBuildAreaObject(); });
}

}  // namespace cove
