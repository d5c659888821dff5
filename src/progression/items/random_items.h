#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

/// When items come: after a random wait, by a chance that is itself drawn.
struct SpawnOdds {
  float minTimeSpawn = 60;
  float maxTimeSpawn = 100;
  float minChanceOfSpawn = 100;
  float maxChanceOfSpawn = 100;

  float RandomChance() const;
  /// Waits again and again until a spawn is granted.
  static Routine Wait(SpawnOdds odds);
};

/// Keeps a few little finds lying about the park, at the places of its children.
class RandomItemManager final : public Component {
 public:
  /// One more item will come.
  void StartSpawnItem() { StartRoutine(this, SpawnWhenDue()); }
  void InitItemOnStart();
  float MinTimeSpawn() const { return _odds.minTimeSpawn; }
  float MaxTimeSpawn() const { return _odds.maxTimeSpawn; }
  float MinChanceOfSpawn() const { return _odds.minChanceOfSpawn; }
  float MaxChanceOfSpawn() const { return _odds.maxChanceOfSpawn; }

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  void GetPosition();
  Routine SpawnWhenDue();

  SpawnOdds _odds;
  std::string _poolName = "RandomItem";
  int _maxItemSpawn = 5;
  std::vector<Vec3> _spawnPosList;
  /// What is left of the present round through the places.
  std::vector<Vec3> _spawnPosQueue;
};

/// A find. Tapping it is its own reward, and lets another come.
class RandomItem final : public Component {
 public:
  void OnTapItem() const;

  void Describe(Fields& fields) override { fields.Required("item", _item); }
  void Offer(Operations& operations) override;

 private:
  void ShowEffect() const;
  void ReturnItemToPool() const;
  static void PlaySound();

  Handle<Object> _item;
};

/// Puts an item at one of its own children when it is asked to, by the manager's odds.
class RandomItemSection final : public Component {
 public:
  void StartSpawnItem() { StartRoutine(this, SpawnWhenDue()); }

  void Describe(Fields& fields) override { fields("poolName", _poolName); }
  void Offer(Operations& operations) override;

 private:
  void OnCreate() override { GetReferences(); }
  void GetReferences();
  Routine SpawnWhenDue();

  SpawnOdds _odds;
  std::string _poolName = "RandomItem";
};

}  // namespace cove
