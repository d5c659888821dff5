/*
 * Places pets in the park as epic figures are announced for one construction type. `Spawn` lets
 * each model name through once, then gives the pet a free graph on which it walks at random, or
 * hands a favourite to its own spawning method. `_petName` remembers who has come and `_graphs`
 * holds the ways still free, shrinking with each pet. A tap on a `PetModel` asks for the popup of
 * epic constructions.
 */
#include "park/scenery/pet_way_control.h"

#include <algorithm>

#include "engine/core/message_bus.h"
#include "engine/motion/animator.h"
#include "engine/pointer/box_collider.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/random_graph_walk.h"
#include "park/movers/walkers.h"
#include "presentation/sound/audio_manager.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "state/util.h"

namespace cove {
namespace {

constexpr float kSecondsBeforeWalking = 1;
constexpr Vec3 kTurtleScale{17};
constexpr Vec3 kCrocodileScale{20};
constexpr Vec3 kGorillaScale{15};

/// The values of the animators' integer "animation".
enum class PetAnimation { Rest = 0, Walk = 1, Swim = 6 };

// A pet without an animator is left as it is.
void Animate(const Object& pet, PetAnimation animation) {
  if (auto* animator = pet.GetInChildren<Animator>()) animator->SetInteger("animation", static_cast<int>(animation));
}

}  // namespace

void PetWayControl::Describe(Fields& fields) {
  fields.Required("constructionType", _constructionType);
  fields("graphs", _graphs);
  fields("delayPernode", _delayPernode);
}

void PetWayControl::OnCreate() {
  // Graphs named in the content take precedence; those below the object are gathered only if none
  // are named.
  if (_graphs.empty()) {
    for (WaypointGraph* graph : GetObject().GetAllInChildren<WaypointGraph>()) _graphs.emplace_back(graph);
  }
  _petParent = &TheWorld().Create("Pet Parent", &GetObject());
}

void PetWayControl::OnFirstRun() {
  Bus().Listen(MessageName::SpawnEpic(_constructionType), this, &PetWayControl::Spawn, Takes::Now);
}

void PetWayControl::Spawn(const EpicSpawn& figure) {
  // The free ways are tested first, so a pet that finds none isn't recorded as spawned.
  if (!_graphs.empty() && !IsPetSpawned(figure.model.Name())) SpawnOnGraph(figure.model);
}

// Asking also records the name: the first call for a name returns false and each later one true,
// so it should be asked once per spawn.
bool PetWayControl::IsPetSpawned(std::string_view name) {
  if (std::ranges::find(_petName, name) != _petName.end()) return true;
  _petName.emplace_back(name);
  return false;
}

void PetWayControl::SpawnOnGraph(Prefab model) {
  if (WaypointGraph* graph = GetRandomWay()) SpawnWithGraph(model, *graph);
}

Object& PetWayControl::SpawnWithGraph(Prefab model, WaypointGraph& graph) {
  Object& object = Instantiate(model, _petParent);
  object.SetPosition(graph.GetNodePositon(0));
  // The `Pet` is added at once, while the capture is built, but gets its graph and its walk only a
  // second later. Until then it stands at node 0.
  Util::DelayFromSecond(this, kSecondsBeforeWalking, [this, pet = Handle(&object.Add<Pet>()), way = Handle(&graph)] {
    pet->SetWay(way);
    auto& walk = pet->GetObject().Add<RandomGraphWalk>();
    // The walk gets its mover and delay before the animation callbacks are hooked up.
    walk.SetObjectAndDelay(*pet, _delayPernode);
    SetActionOnMove(walk);
    SetActionOnIdle(walk);
  });
  // Returned before the delay has passed, so a caller can still scale the pet before it walks.
  return object;
}

// A pet placed this way gets neither a `Pet` nor a walk, and so stays where it is put.
void PetWayControl::SpawnAtPos(Prefab model, Vec3 position, Quat rotation, Vec3 scale) {
  Instantiate(model, position, rotation, _petParent).SetLocalScale(scale);
}

WaypointGraph* PetWayControl::GetRandomWay() {
  if (_graphs.empty()) return nullptr;
  const Handle<WaypointGraph> graph = Util::RandomElement(_graphs);
  // The chosen way is taken out of the list, so no later pet draws it. With two ways, the third
  // pet finds the list empty.
  std::erase(_graphs, graph);
  return graph;
}

void PetWayControl::SetAnimWalk(const Object& pet) { Animate(pet, PetAnimation::Walk); }

void PetWayControl::SetAnimSwimForTurtle(const Object& pet) { Animate(pet, PetAnimation::Swim); }

void PetWayControl::SetActionOnMove(RandomGraphWalk& walk) {
  // The walk is both the subscriber and the object that the callback refers to.
  walk.OnMove.Subscribe(&walk, [&walk] { SetAnimWalk(walk.GetObject()); });
}

void PetWayControl::SetActionOnIdle(RandomGraphWalk& walk) {
  walk.OnStayDelayToNextMove.Subscribe(&walk, [&walk] { Animate(walk.GetObject(), PetAnimation::Rest); });
}

void PetWayWithFavourite::Spawn(const EpicSpawn& figure) {
  if (IsPetSpawned(figure.model.Name())) return;
  // A favourite doesn't draw from the free ways, so it can appear when none are left.
  if (figure.model.Name() == _favourite) {
    SpawnFavourite(figure.model);
  } else {
    SpawnOnGraph(figure.model);
  }
}

void WaterDinoPetWay::Describe(Fields& fields) {
  PetWayControl::Describe(fields);
  fields.Required("graphTurtle", _graphTurtle);
}

// The turtle walks the graph named for it. The scale is set on the returned object, after
// `SpawnWithGraph` has placed it.
void WaterDinoPetWay::SpawnFavourite(Prefab model) { SpawnWithGraph(model, *_graphTurtle).SetLocalScale(kTurtleScale); }

void WaterRollerPetWay::Describe(Fields& fields) {
  PetWayControl::Describe(fields);
  fields.Required("crocodilePos", _crocodilePos);
}

// The crocodile takes position and rotation from a marker object in the scene, but its scale from
// the constant.
void WaterRollerPetWay::SpawnFavourite(Prefab model) {
  SpawnAtPos(model, _crocodilePos->Position(), _crocodilePos->Rotation(), kCrocodileScale);
}

void RollerPetWay::Describe(Fields& fields) {
  PetWayControl::Describe(fields);
  fields.Required("gorillaPos", _gorillaPos);
}

void RollerPetWay::SpawnFavourite(Prefab model) {
  SpawnAtPos(model, _gorillaPos->Position(), _gorillaPos->Rotation(), kGorillaScale);
}

void PetModel::Check(const ContentCheck& check) const {
  check.Expect(GetObject().Find("Group") != nullptr && Get<BoxCollider>() != nullptr,
               "it needs a child \"Group\" and a BoxCollider");
}

void PetModel::OnFirstRun() {
  // Shown from an island amount of 2 upwards. The collider is switched along with the group, since
  // hiding the child alone would leave an invisible pet that can be tapped.
  const bool isShown = GameDataManager::currentAmountIsland >= 2;
  GetObject().Find("Group")->SetActive(isShown);
  Get<BoxCollider>()->SetEnabled(isShown);
}

void PetModel::OnPointerUp(const PointerEvent& /*event*/) {
  AudioManager::PlayAudioSound("ui click");
  Bus().Send(ConstString::OpenPopupConstruction, ConstructionType::EPIC);
}

}  // namespace cove
