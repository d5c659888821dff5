#pragma once

#include "engine/core/routine.h"
#include "park/constructions/abstract_contruction.h"
#include "park/constructions/attractions/model_level_data.h"
#include "park/constructions/attractions/play_section.h"
#include "park/movers/guest.h"
#include "presentation/cooldown_ui.h"

namespace cove {

class GuestManagerBubbleText;

/// The base of every attraction. It sells tickets, keeps the queue, hands the riders to its ride model, lets them out
/// again, and shows the model of its level. A kind supplies `ExecuteLogicPlay` and `CallbackUpgradeSeating`.
class AbstractPlayableConstruction : public AbstractContruction {
 public:
  SectionEnum sectionEnum = SectionEnum::Section1;
  /// Null for an attraction that shows no model.
  const ModelLevelDataAsset* modelLevelDataAsset = nullptr;
  Line line;
  /// The riders, from the start of a ride until the last of them is out.
  GuestList TempListGuest;
  bool IsPlaying = false;

  const SectionNodeData& NodeData() const { return *_playSection->NodeData; }

  // The queue.
  /// Reserves a slot and has the guest pay and walk to it; without a free one the guest is handed back.
  void HandleGuestCome(Guest& guest);
  /// Sends a guest from the booth to a free slot without selling a ticket; false when there is none.
  bool AdmitWithoutTicket(Guest& guest);
  bool HasEmptySlot() const override { return line.FreeSlotCount() > 0; }
  bool CheckEmptySlotFromOutSide() const { return HasEmptySlot(); }
  Slot* GetEmptySlotOnGround() override { return line.FirstFreeSlot(); }
  /// In percent of the queue's size.
  float GetRatioOfFreeSlot() const;
  /// Closes the gaps: those who stand in the queue come first, then those on their way.
  void ReOrderLine(Line& queue) override;

  // The ride.
  /// Enough guests stand in the queue to fill the seats, or some do and nobody is walking up from the booth.
  bool IsAnyoneInLine() const;
  /// Starts a ride, unless one is under way, nobody waits or the model is not ready.
  void Play();
  int GetOpenedSeat() const;
  /// The number of seat levels.
  int GetTotalTrainCar() const;
  float GetTimeOfPlay() const;
  int GetNumberOfGuestInLine() const { return static_cast<int>(TempListGuest.size()); }

  // Being built.
  /// Shows the model of the stored level.
  void InitModel();
  /// Swaps the model if that level has one of its own.
  void LoadModelLevel(int level);
  void EnableCollider() const { _playSection->EnableCollider(); }
  void ActiveAndDeavtiveModelOnArea();

  // Upgrades.
  void CallbackUpgradeSuccess(int level) { LoadModelLevel(level); }
  void CallbackUpgradeQueue();
  virtual void CallbackUpgradeSeating() = 0;

  // For tools and tests.
  /// Unlocks every slot.
  void IncreaseQueue(int numberIncrease);
  void LockAllSlot() { line.LockAllSlot(); }
  /// Puts a new guest at the head of the queue.
  void MoveGuestToGame();
  /// Shows the models in turn, one for each call.
  void LoadNextModel();

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 protected:
  /// Between two riders at the exit.
  static constexpr Seconds kReleaseInterval{0.25};

  AbstractPlayableConstruction() : AbstractContruction(ConstructionType::GAME_IN_PARK) {}

  /// An override calls this first.
  void OnFirstRun() override;
  /// The model is there, is not about to be swapped, and says that it is ready.
  virtual bool IsReadyToRide() const;
  /// Moves as many waiting guests as there are seats from the queue to `TempListGuest`.
  virtual void GetGuestInLineToPlay();
  /// Runs one ride with `TempListGuest`, and calls back once at its end.
  virtual void ExecuteLogicPlay(Callback callback) = 0;
  /// Hands the riders back to the guest manager. The attraction is idle again when this has ended.
  virtual Routine ReleaseGuest();
  /// Hides the ring.
  virtual void OnEndGame();

  /// The ride model of the present model; null when there is none. It is never null in `ExecuteLogicPlay`.
  template <class T>
  T* RideModel() const {
    return _model ? _model->GetInChildren<T>() : nullptr;
  }
  /// May be null.
  CooldownUI* Ring() const { return _cooldownUi; }
  /// Where riders reappear.
  Vec3 OutPosition() const { return _outPosition; }

 private:
  void CreateSlotFromData() override { line.Lay(*NodeData().slotIdDataList); }
  void OpenSlotOnStart() override;
  void OnReachedSlot(Slot& slot) override;

  void SellTicket(Guest& guest);
  void OnRideOver();
  Routine ReleaseAndRest();
  void LetOut(Guest& rider) const;

  /// Has the present model drop its riders and shrink away.
  void DestroyModel();
  Routine SwapModel(const ModelLevelData* next);

  Handle<CooldownUI> _cooldownUi;
  Handle<PlaySection> _playSection;
  Handle<GuestManagerBubbleText> _guestManagerBubbleText;
  Vec3 _outPosition{0};
  Handle<Object> _model;
  int _pendingSwaps = 0;
  std::size_t _modelsShownInTurn = 0;
};

}  // namespace cove
