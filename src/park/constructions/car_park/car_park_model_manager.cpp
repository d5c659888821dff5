/*
 * Pops scenery in and shrinks it away as the car park grows. Fences and tree groups work as
 * queues: each call takes the first group out of its list, so the next call moves on to the
 * following one, and a call on an emptied list does nothing.
 */
#include "park/constructions/car_park/car_park_model_manager.h"

#include "state/util.h"

namespace cove {

namespace {

void PopIn(Object& group) {
  group.SetActive(true);
  for (Object* part : group.Children()) Util::ScaleUpStatic(*part);
}

void ShrinkAway(const Object& group, bool isDelay) {
  for (Object* part : group.Children()) Util::ScaleDownStatic(*part, isDelay);
}

// Needs a non-empty list. The reference names the object itself and not the list entry, so it
// stays valid after the erase.
Object& TakeFirst(std::vector<Handle<Object>>& groups) {
  Object& first = *groups.front();
  groups.erase(groups.begin());
  return first;
}

}  // namespace

void CarParkModelManager::Describe(Fields& fields) {
  fields("treeAndRocks", _treeAndRocks);
  fields.Required("roofbasement", _roofbasement);
  fields.Required("basementRock", _basementRock);
}

void CarParkModelManager::OnCreate() {
  // The fences have to be collected first, as hiding them walks the list that this call fills.
  GetFencesSlot();
  DisableFencesSlot();
  DisableRoofBasement();
}

void CarParkModelManager::GetFencesSlot() {
  for (const auto* fence : GetObject().GetAllInChildren<CarParkingFenceSlot>()) {
    _fencesGround.emplace_back(&fence->GetObject());
  }
}

void CarParkModelManager::DisableFencesSlot() const {
  for (const Handle<Object>& fence : _fencesGround) fence->SetActive(false);
}

void CarParkModelManager::ShowFencesSlot() {
  if (!_fencesGround.empty()) PopIn(TakeFirst(_fencesGround));
}

void CarParkModelManager::DisableTreeAndRock() {
  if (!_treeAndRocks.empty()) ShrinkAway(TakeFirst(_treeAndRocks), true);
}

void CarParkModelManager::DisableBasementRock() const { ShrinkAway(*_basementRock, false); }

void CarParkModelManager::ActiveRoofBasement() const { PopIn(*_roofbasement); }

void CarParkModelManager::DisableRoofBasement() const { _roofbasement->SetActive(false); }

}  // namespace cove
