#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"
#include "state/messages.h"

namespace cove {

class RandomGraphWalk;
class WaypointGraph;

/// Lets the figures of one attraction live beside it, each once and on a little graph of its own.
class PetWayControl : public Component {
 public:
  virtual void Spawn(const EpicSpawn& figure);
  /// Asking is also claiming: it is true from the second time on.
  bool IsPetSpawned(std::string_view name);

  /// On one of the free graphs; does nothing when there is none.
  void SpawnOnGraph(Prefab model);
  Object& SpawnWithGraph(Prefab model, WaypointGraph& graph);
  void SpawnAtPos(Prefab model, Vec3 position, Quat rotation, Vec3 scale);
  /// Takes one of the free graphs; null when there is none.
  WaypointGraph* GetRandomWay();

  static void SetAnimWalk(const Object& pet);
  static void SetAnimSwimForTurtle(const Object& pet);

  void Describe(Fields& fields) override;

 protected:
  virtual void SetActionOnMove(RandomGraphWalk& walk);
  virtual void SetActionOnIdle(RandomGraphWalk& walk);

 private:
  void OnCreate() override;
  void OnFirstRun() override;

  ConstructionType _constructionType{};
  std::vector<Handle<WaypointGraph>> _graphs;
  /// Seconds of rest at each node.
  float _delayPernode = 3;
  Handle<Object> _petParent;
  std::vector<std::string> _petName;
};

/// Has a place of its own for the figure of one name.
class PetWayWithFavourite : public PetWayControl {
 public:
  void Spawn(const EpicSpawn& figure) final;

 protected:
  explicit PetWayWithFavourite(std::string_view name) : _favourite(name) {}

 private:
  virtual void SpawnFavourite(Prefab model) = 0;

  std::string_view _favourite;
};

class WaterDinoPetWay final : public PetWayWithFavourite {
 public:
  WaterDinoPetWay() : PetWayWithFavourite("Turtle") {}
  void Describe(Fields& fields) override;

 private:
  void SpawnFavourite(Prefab model) override;

  Handle<WaypointGraph> _graphTurtle;
};

class WaterRollerPetWay final : public PetWayWithFavourite {
 public:
  WaterRollerPetWay() : PetWayWithFavourite("CrocodileA") {}
  void Describe(Fields& fields) override;

 private:
  void SpawnFavourite(Prefab model) override;

  Handle<Object> _crocodilePos;
};

class RollerPetWay final : public PetWayWithFavourite {
 public:
  RollerPetWay() : PetWayWithFavourite("GorillaA") {}
  void Describe(Fields& fields) override;

 private:
  void SpawnFavourite(Prefab model) override;

  Handle<Object> _gorillaPos;
};

/// A figure in the park that opens the collection. It stands there from the second island on.
class PetModel final : public Component, public PointerUpHandler {
 public:
  void OnPointerUp(const PointerEvent& event) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
};

}  // namespace cove
