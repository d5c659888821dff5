#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "state/kinds.h"

namespace cove {

/// Counts the days on which the game was opened, and today's play time and accepted offers, in the stored state.
/// The first one lasts as long as the application.
class UsageAnalytics final : public Component {
 public:
  static inline Handle<UsageAnalytics> Instance;

  /// Minutes between two play-time marks.
  int rangeMinutesSendEventPlayGame = 30;

  /// Counts an accepted offer for today.
  static void LogAmountUserViewAds(int amount);

  // The game's notable moments. Nothing is sent anywhere or kept.
  static void LogAmountUserViewTypeAds(AdsType /*adsType*/, int /*amount*/) {}
  static void LogBuyNewIsLand(std::string_view /*name*/) {}
  static void LogBuildNewGame(std::string_view /*name*/) {}
  static void LogOpenMachine(bool /*isPetSpecial*/) {}
  static void LogDialogRateGame(int /*amount*/) {}
  static void LogDialogRateWithStar(int /*amount*/, int /*star*/) {}
  static void LogCompleteTutorial() {}
  static void LogAmountUserViewAdsInDay(int /*day*/, int /*amount*/) {}
  static void LogTimePlayInDay(int /*minutes*/) {}
  static void LogTapBuildingFishing(int /*amount*/) {}
  static void LogUserSkipTut() {}
  static void LogCheckInternetConnection() {}

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;

  void BeginDay() const;
  void CountSecond() const;
  int SecondsBetweenMarks() const;
};

/// Has no behaviour.
class SocialInit final : public Component {};

/// Has no behaviour.
class GameManager final : public Component {};

}  // namespace cove
