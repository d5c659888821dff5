#pragma once

#include "engine/scene/component.h"
#include "state/messages.h"

// Each of these stands beside a construction and passes the player's upgrade requests on to it. They hear a request
// before the popup does, so the stored level is still the old one.
namespace cove {

class CarParkUpgrade final : public Component {
 public:
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
  void OnUpradeParkingSpace(int places);
  // The tower and the guard appear through the scene's event bridges.
  void OnUpradeSecurityCamera() {}
  void OnUpradeSecurityGuard() {}
};

class EntranceTicketsUpgrade final : public Component {
 public:
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
  void CallBackUpgradeEntrance(const EntranceUpgrade& upgrade);
  void CallbackBuildNewTicket();
};

class GameInParkUpgrade final : public Component {
 public:
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
};

/// The restroom's levels are only shown in its popup, so it hears its upgrades and changes nothing.
class RestroomUpgrade final : public Component {
 private:
  void OnFirstRun() override;
};

}  // namespace cove
