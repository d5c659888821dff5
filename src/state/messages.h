#pragma once

#include <string>
#include <string_view>

#include "engine/core/message_bus.h"
#include "engine/scene/prefab.h"
#include "state/const_string.h"
#include "state/kinds.h"

// The message names that `ConstString` lacks, and the payloads that have several parts. docs/messages.md lists who
// sends and who hears each.
namespace cove {

/// The payload of `MessageName::BuyTicket`.
struct TicketSale {
  bool isVip = false;
};

/// The payload of `ConstString::UpgradeEntrance`.
struct EntranceUpgrade {
  int indexBuilding = 0;
  /// Seconds of one check-in.
  float duration = 0;
};

/// The payload of `MessageName::SpawnEpic`.
struct EpicSpawn {
  ConstructionType constructionType{};
  EpicType epicType{};
  Prefab model;
};

struct MessageName {
  /// An upgrade request or its success: "CAR_PARK_UPGRADE_PARKING_SPACE".
  static std::string Upgrade(ConstructionType construction, UpgradeType upgrade);
  /// Carries the new progress as an `int`: "WHEELLEVEL".
  static std::string QuestProgress(ConstructionType construction, QuestType quest);
  /// A ticket was paid there; carries a `TicketSale`.
  static std::string BuyTicket(ConstructionType construction);
  /// A guest joined that attraction's queue.
  static std::string GuestInQueue(ConstructionType attraction);
  /// Carries an `EpicSpawn`.
  static std::string SpawnEpic(ConstructionType attraction);
  /// Carries the number of guests in that booth's line as an `int`.
  static std::string UpdateQueueTicketEntrance(int line);

  /// Carries the `ConstructionType` that now stands in the park.
  static constexpr std::string_view kOnBuildConstruction = "OnBuildConstruction";
  static constexpr std::string_view kShowDetailEpicWithAnim = "ShowDetailEpicWithAnim";
  /// For a camera glide whose arrival nobody waits for.
  static constexpr std::string_view kDummy = "Dummy";

  // Each of these carries the car.
  static constexpr std::string_view kCarStartBackward = "CarStartBackwardEvent";
  static constexpr std::string_view kCarStopBackward = "CarStopBackwardEvent";
  static constexpr std::string_view kBeforeTakeDownGuestFromCar = "MessageBeforeTakeDownGuestFromCar";
  static constexpr std::string_view kAfterTakeDownGuestFromCar = "MessageAfterTakeDownGuestFromCar";

  static constexpr std::string_view kRollerCoasterStart = "RollerCoasterStart";
  static constexpr std::string_view kRollerCoasterStop = "RollerCoasterStop";
  static constexpr std::string_view kGroundFerrisStart = "GroundFerrisStart";
  static constexpr std::string_view kGroundFerrisStop = "GroundFerrisStop";
};

}  // namespace cove
