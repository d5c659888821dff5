/*
 * Rolls whether a guest wants a photo, and if so walks the guest to one node, shows the effect,
 * turns the guest and waits. The callback runs at once on a failed roll, otherwise after the wait.
 */
#include "park/constructions/stops/photo_area.h"

#include "park/constructions/footpath_check.h"
#include "park/movers/guest.h"
#include "presentation/effects/effect_manager.h"
#include "state/util.h"

namespace cove {

namespace {

constexpr Vec3 kFacingTheCamera{0, 270, 0};

}  // namespace

void PhotoArea::Describe(Fields& fields) {
  fields.Required("nodePosition", _nodePosition);
  fields.Required("percentage", _percentage);
  fields("delaySecondToGetFood", _delaySecondToGetFood);
}

void PhotoArea::Check(const ContentCheck& check) const { FootpathCheck(check).ExpectStop(_nodePosition); }

bool PhotoArea::IsCanTakePhoto() const { return Util::IsCanOccurWithPercentage(static_cast<float>(_percentage)); }

void PhotoArea::ExecuteLogic(Guest& guest, Callback callback) {
  if (!IsCanTakePhoto()) {
    callback();
    return;
  }
  // The wait counts from arrival, not from the roll: by default the guest moves on 4 seconds after
  // reaching the node.
  guest.GotoPoint(_nodePosition, this, [this, &guest, callback = std::move(callback)] {
    if (EffectManager::Instance) EffectManager::Instance->ShowTakePhotoEffect(guest.EffectPosition());
    guest.GetObject().SetRotation(FromEuler(kFacingTheCamera));
    After(this, Seconds(_delaySecondToGetFood), callback);
  });
}

void PhotoArea::SpawnGuestToTakePhoto() {
  // Set before the guest is sent, because ExecuteLogic rolls against it straight away.
  _percentage = 100;
  SendTestGuest();
}

}  // namespace cove
