/*
 * Runs a food stall from the message that its attraction is built to the snack's return to its
 * pool. The build message adds the stall to the manager's stops, and from then on ExecuteLogic may
 * receive guests. A guest who buys walks to the counter, waits, gets a snack in hand and is then
 * released through the callback.
 */
#include "park/constructions/stops/food_construction.h"

#include "engine/pool/object_pool.h"
#include "engine/scene/world.h"
#include "park/constructions/footpath_check.h"
#include "park/movers/guest.h"
#include "park/movers/seat.h"
#include "state/messages.h"
#include "state/util.h"

namespace cove {

void ExtraConstructionData::Describe(Fields& fields) {
  fields.Required("constructionType", constructionType);
  fields.Required("percentage", percentage);
  fields.Required("delaySecondToGetFood", delaySecondToGetFood);
  fields.Required("nameOfFoodPrefab", nameOfFoodPrefab);
  fields.Required("nodeIdDatas", nodeIdDatas);
  fields.Expect(!nodeIdDatas.empty(), "nodeIdDatas needs at least one node");
}

void Food::Describe(Fields& fields) {
  fields.Required("minSecond", _minSecond);
  fields.Required("maxSecond", _maxSecond);
}

// The timer starts on each enabling, not on creation, because a pooled snack is used again and
// needs a new random time for each use.
void Food::OnEnable() {
  After(ObjectPool::UseOf(GetObject()), Seconds(Random().Between(_minSecond, _maxSecond)),
        [this] { ObjectPool::Return(GetObject()); });
}

void AbstractFoodConstruction::Check(const ContentCheck& check) const {
  FootpathCheck(check).ExpectStops(_data->nodeIdDatas);
}

void AbstractFoodConstruction::OnCreate() {
  Bus().Listen(MessageName::kOnBuildConstruction, this, &AbstractFoodConstruction::OnBuildConstruction, Takes::Now);
}

void AbstractFoodConstruction::OnBuildConstruction(ConstructionType type) {
  // The message goes out for other constructions too, so the type decides whether it concerns this
  // stall.
  if (type != _data->constructionType) return;
  _isAvailable = true;
  if (auto* manager = FindByType<AdditionalConstructionManager>()) manager->AddConstructionToList(*this);
}

void AbstractFoodConstruction::ExecuteLogic(Guest& guest, Callback callback) {
  // GiveFood hangs the snack below the guest, which is why a search of the guest's children tells
  // whether one is still being eaten.
  if (!Util::IsCanOccurWithPercentage(_data->percentage) || guest.GetObject().GetInChildren<Food>() != nullptr) {
    callback();
    return;
  }
  // The snack is handed over before the callback, so the guest already holds it when moving on.
  const Callback serve = Owned(guest.Visit(), [this, &guest, callback = std::move(callback)] {
    GiveFood(guest);
    callback();
  });
  guest.GotoPoint(Util::RandomElement(_data->nodeIdDatas), this,
                  [this, serve] { After(this, Seconds(_data->delaySecondToGetFood), serve); });
}

// A guest without a seat part, or a pool that yields nothing, means no snack; the callback in
// ExecuteLogic runs all the same.
void AbstractFoodConstruction::GiveFood(const Guest& guest) const {
  const auto* hand = guest.GetObject().GetInChildren<Seat>();
  if (hand == nullptr) return;
  if (Object* food = ObjectPool::Take(_data->nameOfFoodPrefab, hand->Position())) food->SetParent(&hand->GetObject());
}

}  // namespace cove
