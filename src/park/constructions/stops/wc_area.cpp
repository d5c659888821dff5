/*
 * Sends a share of the guests to a random cubicle node and runs the visit there as a routine. The
 * routine releases the guest through the callback first and only later may show a remark above
 * them.
 */
#include "park/constructions/stops/wc_area.h"

#include "engine/audio/audio.h"
#include "park/constructions/footpath_check.h"
#include "park/movers/guest.h"
#include "presentation/bubbles/bubble_text_manager.h"
#include "presentation/sound/audio_manager.h"
#include "state/util.h"

namespace cove {

namespace {

constexpr Seconds kRemarkAfter{2};

}  // namespace

void WcArea::Describe(Fields& fields) {
  fields.Required("slotList", _slotList);
  fields.Expect(!_slotList.empty(), "slotList needs at least one node");
  fields.Required("percentage", _percentage);
  fields("delayOutSecond", _delayOutSecond);
  fields("fartFX", _fartFX);
  fields("percentageOfBubbleWC", _percentageOfBubbleWC);
}

void WcArea::Check(const ContentCheck& check) const { FootpathCheck(check).ExpectStops(_slotList); }

void WcArea::ExecuteLogic(Guest& guest, Callback callback) {
  if (!Util::IsCanOccurWithPercentage(_percentage)) {
    callback();
    return;
  }
  guest.GotoPoint(Util::RandomElement(_slotList), this,
                  [this, &guest, callback = std::move(callback)] { StartRoutine(this, UseCubicle(&guest, callback)); });
}

// The handle and the callback are taken by value, so the routine keeps its own copies across its
// waits, after the arrival lambda has ended.
Routine WcArea::UseCubicle(Handle<Guest> guest, Callback callback) const {
  const Owner visit = guest->Visit();
  guest->GetObject().SetRotation(kNoRotation);
  // One sound at a time: a guest who arrives while it plays adds no second one.
  if (AudioManager::Instance && !Audio().IsPlaying(_fartFX)) {
    AudioManager::Instance->PlayAudioFxWithCameraDistance(_fartFX, guest->Position());
  }
  co_await Seconds(_delayOutSecond);
  callback();
  co_await kRemarkAfter;
  // The callback has already let the guest go, so the visit may be over by now and has to be
  // tested before the guest is touched. By default the guest is released 3 seconds after arrival,
  // and the remark comes at 5 seconds with a chance of 30.
  if (visit.IsAlive() && Util::IsCanOccurWithPercentage(_percentageOfBubbleWC) && BubbleTextManager::instance) {
    BubbleTextManager::instance->BubbleTextWC(guest->BubblePos());
  }
}

void WcArea::SpawnGuestAndGoToWc() {
  _percentage = 100;
  SendTestGuest();
}

}  // namespace cove
