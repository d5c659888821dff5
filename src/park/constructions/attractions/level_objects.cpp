/*
 * Switches on objects of the park as levels are reached or build requests arrive.
 * ConstructionUpgrade catches up with the stored level when it is created and then follows the
 * upgrade messages for its construction. ConstructionManager waits for one request for each of its
 * two objects, and UpgradeListManager is called directly with a count. Nothing here switches an
 * object off again.
 */
#include "park/constructions/attractions/level_objects.h"

#include "engine/core/signal.h"
#include "presentation/effects/effect_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"

namespace cove {

namespace {

void LetOffFireworks() {
  if (LevelUpFx::instance) LevelUpFx::instance->EnableFireWork();
}

}  // namespace

void ConstructionUpgrade::Describe(Fields& fields) {
  fields.Required("constructionType", _constructionType);
  fields("subObjects", _subObjects);
}

void ConstructionUpgrade::OnCreate() {
  LetOffFireworks();
  Bus().Listen(MessageName::Upgrade(_constructionType, UpgradeType::_UPGRADE_TICKET_PRICE_SUCCESS), this,
               &ConstructionUpgrade::OnLevelReached, Takes::Now);
  const int level = GameDataManager::GetLevelTicketPriceGame(_constructionType);
  for (const SubObject& part : _subObjects) {
    // Part levels count one higher than the stored level: a part of level 3 appears at a stored
    // level of 2.
    if (part.level - 1 <= level) part.subObject->SetActive(true);
  }
}

void ConstructionUpgrade::OnLevelReached(int level) {
  for (const SubObject& part : _subObjects) {
    // Only the parts of exactly this level are new, so each of them sets off fireworks.
    if (part.level - 1 != level) continue;
    part.subObject->SetActive(true);
    LetOffFireworks();
  }
}

void ConstructionManager::Describe(Fields& fields) {
  fields("gameFerrisWheel", _gameFerrisWheel);
  fields("gameRollerCoaster", _gameRollerCoaster);
}

void ConstructionManager::OnFirstRun() {
  ShowOn(UpgradeType::_BUILD_GAME_FERRIS_WHEEL, _gameFerrisWheel);
  ShowOn(UpgradeType::_BUILD_GAME_ROLLER_COASTER, _gameRollerCoaster);
}

void ConstructionManager::ShowOn(UpgradeType request, Handle<Object> game) {
  const Callback show = Owned(game, [game] { game->SetActive(true); });
  Bus().Listen(MessageName::Upgrade(ConstructionType::BUILD_NEW_GAME_IN_PARK, request), this, show, Takes::NextFrame);
}

void UpgradeListManager::TurnOnObject(int UpNum) const {
  // All or nothing: with three objects, a count of 4 switches on none of them.
  if (UpNum > std::ssize(_listObject)) return;
  for (int i = 0; i < UpNum; ++i) _listObject[i]->SetActive(true);
}

}  // namespace cove
