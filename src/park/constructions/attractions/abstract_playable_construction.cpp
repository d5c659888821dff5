// An attraction's queue and ride cycle. Its models are in attraction_models.cpp.
#include "park/constructions/attractions/abstract_playable_construction.h"

#include <algorithm>

#include "park/constructions/attractions/playable_contruction_manager.h"
#include "park/constructions/attractions/sub_construction_base.h"
#include "park/graph/graph_markers.h"
#include "park/movers/guest_manager.h"
#include "park/movers/guest_manager_bubble_text.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/sound/audio_manager.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "state/util.h"

namespace cove {

namespace {

constexpr Seconds kStartCheckPeriod{1};
constexpr Seconds kTimeAtBooth{0.7};

// Null for an empty slot as well as for a mover that is not a guest.
Guest* GuestIn(const Slot& slot) { return dynamic_cast<Guest*>(slot.movingObject.Get()); }

}  // namespace

void AbstractPlayableConstruction::Describe(Fields& fields) {
  AbstractContruction::Describe(fields);
  fields.Required("sectionEnum", sectionEnum);
  fields("modelLevelDataAsset", modelLevelDataAsset);
  fields("cooldownUi", _cooldownUi);
}

void AbstractPlayableConstruction::Check(const ContentCheck& check) const {
  const auto* manager = check.Root().GetInChildren<PlayableContructionManager>(Among::All);
  check.Expect(manager != nullptr && manager->GetInfoPlaySection(sectionEnum) != nullptr,
               "its PlaySection is not below the PlayableContructionManager");
}

void AbstractPlayableConstruction::OnFirstRun() {
  _guestManagerBubbleText = FindByType<GuestManagerBubbleText>();
  _playSection = FindByType<PlayableContructionManager>()->GetInfoPlaySection(sectionEnum);
  _playSection->ShowConstructionInfoPopup->constructionType = constructionType;
  _outPosition = FindGraph<GuestPath>()->GetNodePositon(NodeData().outNode->number);
  // The slots have to exist before any can be unlocked, and the repeated check below reads them.
  CreateSlotFromData();
  OpenSlotOnStart();
  Every(this, kStartCheckPeriod, [this] {
    if (!IsPlaying && IsAnyoneInLine()) Play();
  });
}

void AbstractPlayableConstruction::OpenSlotOnStart() {
  // The stored amount may exceed the slots that were built; the smaller number keeps the index in
  // range.
  const int open = std::min(line.SlotCount(), GameDataManager::GetAmountQueueConstruction(constructionType));
  for (int i = 0; i < open; ++i) OpenSlot(line.slots[i]);
  line.currentAvailableSlot.Set(open);
}

void AbstractPlayableConstruction::CallbackUpgradeQueue() {
  // Takes the locked slot nearest the head, so the open ones stay together at the front. With none
  // locked, nothing happens.
  const auto locked = std::ranges::find_if(line.slots, &Slot::isLocked);
  if (locked != line.slots.end()) OpenSlot(*locked);
}

void AbstractPlayableConstruction::IncreaseQueue(int /*numberIncrease*/) {
  for (Slot& slot : line.slots) slot.isLocked = false;
}

// A percentage: 3 free slots with a stored size of 12 give 25. A size of 0 gives 0 instead of a
// division by zero.
float AbstractPlayableConstruction::GetRatioOfFreeSlot() const {
  const int size = GameDataManager::GetAmountQueueConstruction(constructionType);
  return size > 0 ? static_cast<float>(line.FreeSlotCount()) / static_cast<float>(size) * 100 : 0;
}

int AbstractPlayableConstruction::GetOpenedSeat() const {
  return GameDataManager::GetAmountSeatConstruction(constructionType);
}

int AbstractPlayableConstruction::GetTotalTrainCar() const {
  return GameDataManager::GetTotalSeatsOfConstruction(constructionType);
}

float AbstractPlayableConstruction::GetTimeOfPlay() const {
  return EconomyManager::GetDurationGameInPark(constructionType);
}

void AbstractPlayableConstruction::HandleGuestCome(Guest& guest) {
  Slot* slot = GetEmptySlotOnGround();
  if (slot == nullptr) {
    GuestManager::Instance->CheckForNextGame(guest);
    return;
  }
  // The slot is reserved before the walk to the booth, so that a guest who arrives meanwhile
  // cannot be given the same one.
  slot->Reserve(guest);
  guest.destinationSlot = slot;
  guest.GotoPoint(NodeData().ticketBoothNode->number, this, [this, &guest] { SellTicket(guest); });
}

// Skips the booth, the payment effect and the sale messages. On failure the guest's destination
// slot is left null.
bool AbstractPlayableConstruction::AdmitWithoutTicket(Guest& guest) {
  guest.destinationSlot = GetEmptySlotOnGround();
  if (!guest.destinationSlot) return false;
  guest.isOnTheLine = true;
  SendToSlot(guest, *guest.destinationSlot);
  return true;
}

void AbstractPlayableConstruction::SellTicket(Guest& guest) {
  if (EffectManager::Instance) EffectManager::Instance->ShowMoneyEffect(guest.EffectPosition());
  if (AudioManager::Instance) AudioManager::Instance->PlayBuyTicketSound(guest.Position());
  Bus().Send(MessageName::GuestInQueue(constructionType));
  Bus().Send(MessageName::BuyTicket(constructionType), TicketSale{guest.IsVipGuest()});

  // Reads the destination slot only when it runs, because ReOrderLine may have given the guest
  // another one during the wait at the booth.
  const Callback walkUp = [this, &guest] {
    guest.isOnTheLine = true;
    SendToSlot(guest, *guest.destinationSlot);
  };
  After(guest.Visit(), kTimeAtBooth, Owned(this, walkUp));
}

void AbstractPlayableConstruction::OnReachedSlot(Slot& slot) {
  slot.isObjectInNode = true;
  Guest* guest = GuestIn(slot);
  if (guest == nullptr) return;
  guest->isOnTheLine = false;
  // Guests reach a slot again each time the line moves up. The exchange sends the event only on
  // the first arrival, until LetOut resets the flag.
  if (!std::exchange(guest->IsInLine, true)) Bus().Send(ConstString::GuestInQueueEvent);
}

void AbstractPlayableConstruction::MoveGuestToGame() {
  Slot& head = line.slots.front();
  Guest* guest = Guest::SpawnForTest(FindGraph<GuestPath>()->GetNodePositon(head.nodeId));
  if (guest == nullptr) return;
  SendToSlot(*guest, head);
}

void AbstractPlayableConstruction::ReOrderLine(Line& queue) {
  std::vector<Guest*> waiting;
  // Guests who stand in their slots go ahead of those still on their way, each group in its old
  // order. If A is walking to the first slot while B and C stand in the next two, the new order is
  // B, C, A.
  for (const bool arrived : {true, false}) {
    for (const Slot& slot : queue.slots) {
      if (Guest* guest = GuestIn(slot); guest != nullptr && slot.isObjectInNode == arrived) waiting.push_back(guest);
    }
  }
  // Every slot is emptied before any is reserved, since the new places overlap the old ones and a
  // later cleaning would wipe a fresh reservation.
  for (Slot& slot : queue.slots) CleanSlot(slot);

  for (std::size_t i = 0; i < waiting.size(); ++i) {
    Guest& guest = *waiting[i];
    Slot& slot = queue.slots[i];
    guest.destinationSlot = &slot;
    // A guest who has not yet left the booth only gets the new reservation; walking up now would
    // skip the ticket. SellTicket sends them to the new slot later.
    if (const bool isPastBooth = guest.IsInLine || guest.isOnTheLine; isPastBooth) {
      SendToSlot(guest, slot);
    } else {
      slot.Reserve(guest);
    }
  }
  queue.currentAvailableSlot.Set(queue.FreeSlotCount());
}

bool AbstractPlayableConstruction::IsAnyoneInLine() const {
  const auto arrived = std::ranges::count_if(line.slots, &Slot::isObjectInNode);
  if (arrived == 0) return false;
  // Enough guests for all open seats can start at once; fewer wait for those walking up. With 4
  // seats and 2 arrived, one guest on the line holds the ride back, but one still heading for the
  // booth does not.
  return arrived >= GetOpenedSeat() || std::ranges::none_of(line.slots, [](const Slot& slot) {
           const Guest* guest = GuestIn(slot);
           return guest != nullptr && guest->isOnTheLine;
         });
}

bool AbstractPlayableConstruction::IsReadyToRide() const {
  const auto* model = RideModel<SubConstructionBase>();
  // While a model swap is pending the ride must not start, even if the present model says it is
  // ready.
  return _pendingSwaps == 0 && model != nullptr && model->IsReady();
}

void AbstractPlayableConstruction::Play() {
  if (IsPlaying || !IsReadyToRide()) return;
  GetGuestInLineToPlay();
  if (TempListGuest.empty()) return;

  // Set before the ride starts and kept until ReleaseAndRest ends, so the repeated check cannot
  // start another ride while riders are still being let out.
  IsPlaying = true;
  for (std::size_t i = 0; i < TempListGuest.size(); ++i) Bus().Send(ConstString::GuestOutQueueEvent);
  // The riders' slots are already cleaned, so only those left behind are gathered and moved up.
  ReOrderLine(line);
  ExecuteLogicPlay(Owned(this, [this] { OnRideOver(); }));
}

// Fills the seats from the head of the line. A guest who has not arrived is passed over, so
// someone further back may ride first.
void AbstractPlayableConstruction::GetGuestInLineToPlay() {
  const int seats = GetOpenedSeat();
  for (Slot& slot : line.slots) {
    if (std::ssize(TempListGuest) >= seats) return;
    Guest* guest = GuestIn(slot);
    if (guest == nullptr || !guest->IsInLine || !slot.isObjectInNode) continue;
    TempListGuest.emplace_back(guest);
    CleanSlot(slot);
  }
}

void AbstractPlayableConstruction::OnRideOver() {
  // A model also ends its ride when it goes with the whole scene.
  if (IsDoomed()) return;
  // The cooldown display is dealt with right after this call, without waiting for the last rider
  // to come out.
  StartRoutine(this, ReleaseAndRest());
  OnEndGame();
}

void AbstractPlayableConstruction::OnEndGame() {
  if (_cooldownUi) _cooldownUi->DisableUi();
}

Routine AbstractPlayableConstruction::ReleaseAndRest() {
  co_await ReleaseGuest();
  // ReleaseGuest reads this list across its pauses, so it may be cleared only afterwards. The next
  // ride would otherwise find the old riders in it.
  TempListGuest.clear();
  IsPlaying = false;
}

Routine AbstractPlayableConstruction::ReleaseGuest() {
  if (TempListGuest.empty()) co_return;
  // All riders are put far away first, then brought back one at a time, so those still waiting for
  // their turn are not left at the ride.
  for (const Handle<Guest>& rider : TempListGuest) {
    if (rider) rider->GetObject().SetPosition(kFarAway);
  }
  for (const Handle<Guest>& rider : TempListGuest) {
    // A guest may vanish during the pauses, so each handle is tested again just before use.
    if (rider) LetOut(*rider);
    co_await kReleaseInterval;
  }
  const Handle<Guest> speaker = Util::RandomElement(TempListGuest);
  if (speaker && _guestManagerBubbleText) _guestManagerBubbleText->ShowBubbleHappyAfterPlay(*speaker);
}

void AbstractPlayableConstruction::LetOut(Guest& rider) const {
  rider.StandUp();
  rider.GetObject().SetActive(true);
  rider.GetObject().SetPosition(_outPosition);
  // Cleared before the guest is passed on, so that the next queue they join counts them as a new
  // arrival.
  rider.IsInLine = false;
  if (EffectManager::Instance) EffectManager::Instance->ShowTakeGuestFx(rider.EffectPosition());
  GuestManager::Instance->CheckForAdditionalConstruction(rider);
}

}  // namespace cove
