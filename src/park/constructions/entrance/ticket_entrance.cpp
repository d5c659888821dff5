/*
 * Runs the ticket booths from opening a line to sending its guests on into the park. Opening a
 * line gives it a countdown, unlocks its slots and starts reporting its queue length on the bus.
 * Guests are then enqueued, counted when they first reach a slot, and checked in from the head,
 * which pays, picks their next goal and moves the line up. Timers and subscriptions keep
 * references to lines, so `lines` must only grow at its end and never lose a line while they run.
 */
#include "park/constructions/entrance/ticket_entrance.h"

#include <algorithm>

#include "engine/core/log.h"
#include "park/constructions/footpath_check.h"
#include "park/movers/guest_manager.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/sound/audio_manager.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "state/util.h"

namespace cove {

namespace {

constexpr Vec3 kBarrierAngles{270, 270, 0};

}  // namespace

void SendCurrentInfoTicketEntrance::SendDataTicket(Owner owner, Line& line) {
  // The index is copied at this moment, so the line must have its final index before it is opened.
  line.currentGuestInQueue.Subscribe(owner, [index = line.index](int guests) { SendData(guests, index); });
}

void SendCurrentInfoTicketEntrance::SendData(int numberGuestInLine, int indexLine) {
  Bus().Send(MessageName::UpdateQueueTicketEntrance(indexLine), numberGuestInLine);
}

void TicketEntrance::Describe(Fields& fields) {
  AbstractContruction::Describe(fields);
  fields.Required("slotIdDataLists", _slotIdDataLists);
  fields.Required("preNodeOfTicketEntrance", PreNodeOfTicketEntrance);
  fields("barrierPrefab", _barrierPrefab);
  fields("ticketBarrierPositions", _ticketBarrierPositions);
  fields("fxFreeCheckin", _fxFreeCheckin);
  fields("cooldownUis", _cooldownUis);
  fields.Expect(_barrierPrefab || _ticketBarrierPositions.empty(), "ticketBarrierPositions need a barrierPrefab");
  // Rings and barriers are looked up by line index, so a list is either left empty or matches the
  // booths one to one. With three booths, 0 or 3 entries pass and 2 do not.
  for (const std::size_t count : {_ticketBarrierPositions.size(), _cooldownUis.size()}) {
    fields.Expect(count == 0 || count == _slotIdDataLists.size(), "each booth needs one barrier position and one ring");
  }
}

void TicketEntrance::Check(const ContentCheck& check) const {
  const FootpathCheck footpaths(check);
  for (const SlotIDDataList* line : _slotIdDataLists) {
    footpaths.ExpectQueue(PreNodeOfTicketEntrance->number, line->slotDataList);
    // Guests leave the queue from the head slot, so only that slot needs a way on into the park.
    footpaths.ExpectStart(line->slotDataList.front());
  }
}

void TicketEntrance::SpawnBarrier() {
  for (const Handle<Object>& place : _ticketBarrierPositions) {
    _barriers.emplace_back(&Instantiate(_barrierPrefab, place->Position(), FromEuler(kBarrierAngles)));
  }
}

void TicketEntrance::OnFirstRun() {
  CreateSlotFromData();
  OpenSlotOnStart();
}

void TicketEntrance::CreateSlotFromData() {
  for (const SlotIDDataList* data : _slotIdDataLists) {
    // Taken before the line is added, so the first line gets index 0 and `index` equals the
    // position in `lines`.
    const auto index = static_cast<int>(lines.size());
    lines.emplace_back(*data).index = index;
  }
}

void TicketEntrance::OpenSlotOnStart() {
  for (Line& line : lines) {
    if (line.index < GameDataManager::currentAmountEntranceTicket) OpenLine(line);
  }
}

void TicketEntrance::BuildNewTicketLine() {
  // Lines open from the lowest index up, which keeps the order of the countdowns equal to that of
  // the lines.
  const auto closed = std::ranges::find_if(lines, &Line::isClosed);
  if (closed != lines.end()) OpenLine(*closed);
}

void TicketEntrance::UnlockAllLine() {
  for (Line& line : lines) {
    if (line.isClosed) OpenLine(line);
  }
}

void TicketEntrance::LockAllSlot() {
  for (Line& line : lines) line.LockAllSlot();
}

void TicketEntrance::OpenLine(Line& line) {
  CreateCountDownTimer(line);
  line.isClosed = false;
  DisableBarrier(line.index);
  for (Slot& slot : line.slots) OpenSlot(slot);
  line.currentAvailableSlot.Set(line.SlotCount());
  CreateEventSendGuestDataInLine(line);
  // Each opened line switches on one more effect, the first that is inactive; when all are active,
  // nothing happens.
  const auto unused = std::ranges::find_if(_fxFreeCheckin, [](const auto& effect) { return !effect->IsActiveSelf(); });
  if (unused != _fxFreeCheckin.end()) (*unused)->SetActive(true);
}

void TicketEntrance::CreateCountDownTimer(Line& line) {
  const float seconds = EconomyManager::GetTimeCheckInTicketEntrance(line.index);
  // The line is captured by reference. `lines` and `_contructionCountDowns` are deques, so adding
  // at the end moves neither the line nor the timer whose address its own callbacks hold.
  Callback checkIn = [this, &line] { CheckIn(line); };
  _contructionCountDowns.emplace_back().CheckCondition(line, RingOf(line.index), std::move(checkIn), seconds);
}

void TicketEntrance::CreateEventSendGuestDataInLine(Line& line) {
  SendCurrentInfoTicketEntrance::SendDataTicket(this, line);
}

void TicketEntrance::DisableBarrier(int index) const {
  if (index < std::ssize(_barriers)) Util::ScaleDownStatic(*_barriers[index]);
}

CooldownUI* TicketEntrance::RingOf(int index) const {
  return index < std::ssize(_cooldownUis) ? _cooldownUis[index].Get() : nullptr;
}

void TicketEntrance::ChangeTimeTicketLine(int lineNumber, float duration) {
  // The timers are stored in opening order, so a booth's number finds its own timer only while
  // lines are opened by ascending index. A booth that has no timer yet is logged and left alone.
  if (lineNumber < 0 || lineNumber >= std::ssize(_contructionCountDowns)) {
    LogError("Ticket booth {} is not open.", lineNumber);
    return;
  }
  _contructionCountDowns[lineNumber].ChangeTime(duration);
}

bool TicketEntrance::HasEmptySlot() const {
  return std::ranges::any_of(lines, [](const Line& line) { return line.FreeSlotCount() > 0; });
}

Slot* TicketEntrance::GetEmptySlotOnGround() {
  Line* best = nullptr;
  for (Line& line : lines) {
    if (line.isClosed) continue;
    // The strict comparison lets the earlier line win a tie: with room for 3, 5 and 5, the line
    // with index 1 is chosen.
    if (best == nullptr || line.currentAvailableSlot.Get() > best->currentAvailableSlot.Get()) best = &line;
  }
  return best != nullptr ? best->FirstFreeSlot() : nullptr;
}

void TicketEntrance::Enqueue(Guest& guest, Slot& slot) {
  SendToSlot(guest, slot);
  // The room shrinks when the guest is sent, not when it arrives, so guests still walking already
  // count in the choice of a line.
  AddTo(slot.parentLine->currentAvailableSlot, -1);
}

void TicketEntrance::OnReachedSlot(Slot& slot) {
  slot.isObjectInNode = true;
  auto* guest = dynamic_cast<Guest*>(slot.movingObject.Get());
  // A guest reaches a new slot each time the line moves up. The exchange sets `IsInLine` on the
  // first arrival, so it is counted only once.
  if (guest != nullptr && !std::exchange(guest->IsInLine, true)) AddTo(slot.parentLine->currentGuestInQueue, 1);
}

void TicketEntrance::CheckIn(Line& line) {
  auto* guest = dynamic_cast<Guest*>(line.slots.front().movingObject.Get());
  // Free check-in can call back while nobody is at the head; then there is nothing to sell.
  if (guest == nullptr) return;

  guest->ReturnOldSpeed();
  MakeProfit(guest->IsVipGuest());
  // Free check-in also admits a guest who is still walking up, and so was never counted.
  const bool wasCounted = std::exchange(guest->IsInLine, false);
  SpawnEffectMoney(*guest);
  GuestManager::Instance->GetListPlayableConstruction(*guest);
  // The guest is sent on before the line moves up, as reordering gives the head slot to the next
  // one.
  ReOrderLine(line);
  if (wasCounted) AddTo(line.currentGuestInQueue, -1);
  if (AudioManager::Instance) AudioManager::Instance->PlayBuyTicketSound(guest->Position());
}

void TicketEntrance::MakeProfit(bool isVIPGuest) const {
  Bus().Send(MessageName::BuyTicket(constructionType), TicketSale{isVIPGuest});
}

void TicketEntrance::SpawnEffectMoney(const Guest& guest) {
  if (EffectManager::Instance) EffectManager::Instance->ShowMoneyEffect(guest.EffectPosition());
}

}  // namespace cove
