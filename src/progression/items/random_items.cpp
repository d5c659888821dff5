/*
 * Places pooled items in the park after random waits. Each call of StartSpawnItem starts one
 * routine that places at most one item. The manager starts `_maxItemSpawn` of them at the first
 * run, and a tapped item asks it for one more, which replaces the item that goes back to the pool.
 * A section uses the same odds but picks among its own children.
 */
#include "progression/items/random_items.h"

#include "engine/core/log.h"
#include "engine/pool/object_pool.h"
#include "engine/scene/action_list.h"
#include "engine/scene/world.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/sound/audio_manager.h"
#include "state/util.h"

namespace cove {

float SpawnOdds::RandomChance() const { return Random().Between(minChanceOfSpawn, maxChanceOfSpawn); }

// The odds are taken by value, so the suspended routine holds its own copy and needs no living
// owner for them.
Routine SpawnOdds::Wait(SpawnOdds odds) {
  // The wait comes before the first roll, so nothing appears at once. A failed roll leads to a
  // newly drawn wait and a newly drawn chance.
  do {
    co_await Seconds{Random().Between(odds.minTimeSpawn, odds.maxTimeSpawn)};
  } while (!Util::IsCanOccurWithPercentage(odds.RandomChance()));
}

void RandomItemManager::Describe(Fields& fields) {
  fields("minTimeSpawn", _odds.minTimeSpawn);
  fields("maxTimeSpawn", _odds.maxTimeSpawn);
  fields("minChanceOfSpawn", _odds.minChanceOfSpawn);
  fields("maxChanceOfSpawn", _odds.maxChanceOfSpawn);
  fields("poolName", _poolName);
  fields("maxItemSpawn", _maxItemSpawn);
}

void RandomItemManager::OnFirstRun() {
  GetPosition();
  InitItemOnStart();
}

void RandomItemManager::GetPosition() {
  for (const Object* place : GetObject().Children()) _spawnPosList.push_back(place->Position());
}

void RandomItemManager::InitItemOnStart() {
  for (int i = 0; i < _maxItemSpawn; ++i) StartSpawnItem();
}

Routine RandomItemManager::SpawnWhenDue() {
  co_await SpawnOdds::Wait(_odds);
  if (_spawnPosList.empty()) co_return;
  // Places are used in shuffled rounds: with 3 places, three spawns use each place once before the
  // queue is filled again.
  if (_spawnPosQueue.empty()) {
    _spawnPosQueue = _spawnPosList;
    Util::Shuffle(_spawnPosQueue);
  }
  ObjectPool::GetRandomPoolObject(_poolName, _spawnPosQueue.back());
  _spawnPosQueue.pop_back();
}

void RandomItem::Offer(Operations& operations) {
  operations("OnTapItem", [this] { OnTapItem(); });
}

void RandomItem::OnTapItem() const {
  if (auto* manager = FindByType<RandomItemManager>()) manager->StartSpawnItem();
  // The effect reads the item's position, so it comes before the item is returned.
  ShowEffect();
  ReturnItemToPool();
  PlaySound();
}

void RandomItem::ShowEffect() const { EffectManager::Instance->ShowMoneyEffect(_item->Position()); }

void RandomItem::ReturnItemToPool() const { ObjectPool::Return(*_item); }

void RandomItem::PlaySound() { AudioManager::PlayAudioSound("get reward"); }

void RandomItemSection::Offer(Operations& operations) {
  operations("StartSpawnItem", [this] { StartSpawnItem(); });
}

void RandomItemSection::GetReferences() {
  const auto* manager = FindByType<RandomItemManager>();
  // Without a manager the section keeps the defaults of SpawnOdds, a wait of 60 to 100 seconds.
  if (manager == nullptr) return;
  _odds = {manager->MinTimeSpawn(), manager->MaxTimeSpawn(), manager->MinChanceOfSpawn(), manager->MaxChanceOfSpawn()};
}

Routine RandomItemSection::SpawnWhenDue() {
  co_await SpawnOdds::Wait(_odds);
  if (GetObject().ChildCount() == 0) co_return;
  ObjectPool::GetRandomPoolObject(_poolName, Util::RandomElement(GetObject().Children())->Position());
  LogDebug("Spawn ITem");
}

}  // namespace cove
