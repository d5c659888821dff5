/*
 * Keeps the daily counters up to date in the stored state. The first instance survives scene
 * changes and later ones destroy their object. On its first run it decides whether a new day has
 * begun, and resets the day's counters if so, before it starts counting seconds.
 */
#include "state/usage_analytics.h"

#include "engine/core/routine.h"
#include "engine/machine/machine.h"
#include "engine/scene/world.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

/// A day that cannot be read counts as over.
bool IsOver(std::string_view day) {
  const DateTime now = TheDevice().Now();
  const std::optional<DateTime> start = DateTime::Parse(day, now.offset);
  // At least 24 hours must separate now from the moment that the stored text stands for.
  return !start || now - *start >= std::chrono::days(1);
}

}  // namespace

void UsageAnalytics::LogAmountUserViewAds(int /*amount*/) { ++GameDataManager::amountUserViewAdsInDay; }

void UsageAnalytics::Describe(Fields& fields) {
  fields("rangeMinutesSendEventPlayGame", rangeMinutesSendEventPlayGame);
}

void UsageAnalytics::OnCreate() {
  if (Instance) {
    GetObject().Destroy();
    return;
  }
  Instance = this;
  TheWorld().KeepAcrossScenes(GetObject());
}

void UsageAnalytics::OnFirstRun() {
  const std::string lastDay = GameDataManager::timeOpenApp;
  if (IsOver(lastDay)) {
    // An empty text means the first opening, which is day 1. Otherwise the count grows by one
    // however long the gap was: day 4 is followed by day 5 even after a week.
    GameDataManager::timeOpenDay = lastDay.empty() ? 1 : GameDataManager::timeOpenDay + 1;
    BeginDay();
  }
  CountSecond();
  Every(this, Seconds(1), [this] { CountSecond(); });
}

void UsageAnalytics::BeginDay() const {
  GameDataManager::timeUserPlayInDay = 0;
  // The first mark lies one interval ahead: 30 minutes give 1800 seconds.
  GameDataManager::timeEventUserPlay = SecondsBetweenMarks();
  GameDataManager::timeOpenApp = TheDevice().Now().ToDateText();
  GameDataManager::amountUserViewAdsInDay = 0;
}

void UsageAnalytics::CountSecond() const {
  ++GameDataManager::timeUserPlayInDay;
  if (GameDataManager::timeUserPlayInDay >= GameDataManager::timeEventUserPlay) {
    // Reaching a mark moves it on by one interval, from 1800 to 3600, without resetting the play
    // time.
    GameDataManager::timeEventUserPlay += SecondsBetweenMarks();
  }
}

int UsageAnalytics::SecondsBetweenMarks() const { return rangeMinutesSendEventPlayGame * 60; }

}  // namespace cove
