#pragma once

#include <deque>
#include <vector>

#include "engine/scene/prefab.h"
#include "park/constructions/abstract_contruction.h"
#include "park/constructions/entrance/contruction_count_down.h"
#include "park/constructions/node_data.h"

namespace cove {

class Guest;

/// Tells the bus how many guests stand in a booth's line.
struct SendCurrentInfoTicketEntrance {
  /// Now, and at every change for as long as `owner` lives.
  static void SendDataTicket(Owner owner, Line& line);
  static void SendData(int numberGuestInLine, int indexLine);
};

/// The row of ticket booths. Each built booth checks in the guest at the head of its line after a countdown.
class TicketEntrance final : public AbstractContruction {
 public:
  TicketEntrance() : AbstractContruction(ConstructionType::ENTRANCE_TICKETS) {}

  /// Where arriving guests choose their line.
  const NodeIdData* PreNodeOfTicketEntrance = nullptr;
  /// One for each booth, built or not.
  std::deque<Line> lines;

  bool HasEmptySlot() const override;
  /// The first free slot of the open line with the most room, the earliest among equals.
  Slot* GetEmptySlotOnGround() override;
  /// Gives the guest that free slot and sends it there.
  void Enqueue(Guest& guest, Slot& slot);

  void OpenLine(Line& line);
  /// Opens the first closed line, if there is one.
  void BuildNewTicketLine();
  void UnlockAllLine();
  void LockAllSlot();
  /// For that booth's countdowns from the next one on.
  void ChangeTimeTicketLine(int lineNumber, float duration);
  CooldownUI* GetFirstCooldownUI() const { return RingOf(0); }

  void MakeProfit(bool isVIPGuest) const;
  static void SpawnEffectMoney(const Guest& guest);

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override { SpawnBarrier(); }
  void OnFirstRun() override;
  void CreateSlotFromData() override;
  void OpenSlotOnStart() override;
  void OnReachedSlot(Slot& slot) override;

  void SpawnBarrier();
  void DisableBarrier(int index) const;
  void CreateCountDownTimer(Line& line);
  void CreateEventSendGuestDataInLine(Line& line);
  CooldownUI* RingOf(int index) const;
  void CheckIn(Line& line);

  std::vector<const SlotIDDataList*> _slotIdDataLists;
  Prefab _barrierPrefab;
  std::vector<Handle<Object>> _ticketBarrierPositions;
  std::vector<Handle<Object>> _fxFreeCheckin;
  std::vector<Handle<CooldownUI>> _cooldownUis;

  std::vector<Handle<Object>> _barriers;
  /// In the order in which their lines were opened.
  std::deque<ContructionCountDown> _contructionCountDowns;
};

}  // namespace cove
