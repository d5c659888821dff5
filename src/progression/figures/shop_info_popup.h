#pragma once

#include "state/data/epic_data.h"
#include "ui/popup/popup.h"

namespace cove {

class EpicElementDetail;
class Image;
class MachineInfoPopup;
struct EggResult;

/// Offers the two egg machines, and shows what comes out of their eggs.
class ShopInfoPopup final : public ScreenPopup {
 public:
  /// Takes the machine's popup with it, after a running machine has handed out the rest.
  void ClosePopup() override;
  void OpenNormalMachine() const { OpenMachine(_normal); }
  void OpenSpecialMachine() const { OpenMachine(_special); }
  void UpdateStateButtonBuyEpicMachine();
  void CheckNotificationEpic();
  void CallbackShowDetailEpicWithAnim(const EggResult& result);

 private:
  /// One machine's card.
  struct Stall {
    MachineData data;
    Handle<Image> button;
    Handle<Image> badge;
  };

  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;
  /// `name` is the word in which the names of the two cards' parts differ.
  void SetUpStall(Stall& stall, EpicMachineType type, std::string_view name);
  void OpenMachine(const Stall& stall) const;
  /// White while a machine is on offer, tinted while it is not.
  void TintCards();

  Stall _normal;
  Stall _special;
  Handle<MachineInfoPopup> _infoMachinePopup;
  Handle<EpicElementDetail> _epicElementDetail;
};

}  // namespace cove
