#pragma once

#include "engine/core/enum_names.h"

// The kinds that the whole game talks about. Their names (`NameOf`) and numbers are part of message names, stored keys
// and stored values, so neither may change.
namespace cove {

/// A construction or a screen. The attractions are the kinds that stand in `ListGameInParkData`; `GAME_IN_PARK` means
/// whichever of them is being shown.
enum class ConstructionType {
  CAR_PARK = 0,
  ENTRANCE_TICKETS = 1,
  GAME_IN_PARK = 2,
  BALLOON = 3,
  ROLLER_COASTER = 4,
  WHEEL = 5,
  RESTROOM = 6,
  BUILD_NEW_GAME_IN_PARK = 7,
  MANAGERMENT = 8,
  BUY_CAMPAIGN = 9,
  GROUND_FERRIS = 10,
  RIVER_GAME = 11,
  HILL_TRACK = 12,
  CINEMA = 13,
  BUY_NEW_ISLAND = 14,
  MARKETING = 15,
  EPIC = 16,
  SHOP = 17,
  UpDownGame = 18,
  QUEST = 19,
  SETTING = 21,
  CURRENCY_FORMAT = 22,
  WATER_DINO = 23,
  QUEST_DAILY = 27,
  STATS = 28,
  VIEW_ADS = 29,
};

/// A request to upgrade or build, or the news that one was paid. It follows a construction's name in a message.
enum class UpgradeType {
  _UPGRADE_PARKING_SPACE = 0,
  _UPGRADE_SECURITY_CAMERA = 1,
  _UPGRADE_SECURITY_GUARD = 2,
  _UPGRADE_TIME_TICKET = 3,
  _UPGRADE_BUILD_NEW_TICKET = 4,
  _UPGRADE_TICKET_PRICE = 5,
  _UPGRADE_SEATING = 6,
  _UPGRADE_QUEUE = 7,
  _UPGRADE_REDUCE_TIME = 8,
  _UPGRADE_BUY_NEW_TOLET = 9,
  _BUILD_GAME_SHOOTING_GALLERY = 10,
  _BUILD_GAME_FERRIS_WHEEL = 11,
  _BUILD_GAME_ROLLER_COASTER = 12,
  _UPGRADE_TICKET_PRICE_SUCCESS = 13,
  _UPGRADE_BUILD_NEW_TICKET_SUCCESS = 14,
  _BUILD_GAME_FERRIS_GROUND = 15,
  _BUILD_GAME_BALLOON = 16,
};

/// What a quest counts.
enum class QuestType {
  LEVEL = 0,
  SEATS = 1,
  QUEUES = 2,
  VISITOR = 3,
  BUILD_NEW_GAME = 4,
  BUILD_NEW_TICKET = 5,
  LEVEL_HIGHEST_TICKET = 6,
  LEVEL_CAR_PARK = 7,
  BREAK_EGG = 8,
  VIEW_ADS_INVEST = 9,
  VIEW_ADS_REVENUE = 10,
};

/// A booster.
enum class AdsType {
  NONE = 0,
  CALL_SHIP = 1,
  INCREASE_SPEED_GAME = 2,
  INCREASE_REVENUE = 3,
  INVESTOR = 4,
  REWARD_OFFLINE = 5,
  FREE_CHECKIN = 6,
};

/// The bonus of a figure. Those that begin with `GAME_` belong to one attraction, the others to the whole park.
enum class EpicType {
  SERVICE_SUSHI = 0,
  SERVICE_MRMILLION = 1,
  SERVICE_DISCOUNTSEATS = 2,
  SERVICE_DECREASE_ISLAND = 3,
  SERVICE_INCREASE_MULTIPLIER_ISLAND = 4,
  SERVICE_TIME_CLOSE = 5,
  SECURITY_REDUCE_COST_CAR_PARK = 6,
  SECURITY_ACCESS_QUICKER = 7,
  VISITOR_MOVE_FASTER = 8,
  VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE = 9,
  VIDEO_INCREASE_VIP_CAMPAIGN = 10,
  GAME_REDUCE_COST = 11,
  GAME_INCREASE_PROFIT = 12,
  GAME_INCREASE_SPEED = 13,
};

}  // namespace cove
