/*
 * Sets up the device at the start: a frame rate cap and a screen that stays on.
 */
#include "state/startup/device_setup.h"

#include <charconv>

#include "engine/machine/store.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"

namespace cove {
namespace {

constexpr int kSmallMemoryMegabytes = 2048;
constexpr int kMediumMemoryMegabytes = 4096;

int RateForMemory(int megabytes) {
  // Both bounds are inclusive: 2048 gives 30, 4096 gives 40 and 4097 gives 60.
  if (megabytes <= kSmallMemoryMegabytes) return 30;
  return megabytes <= kMediumMemoryMegabytes ? 40 : 60;
}

}  // namespace

void TargetFps::OnCreate() {
  const std::string stored = TheStore().GetString(ConstString::FpsSetting);
  // Stays 0 when the text is empty or does not begin with a number, which leads to the choice by
  // memory.
  int rate = 0;
  std::from_chars(stored.data(), stored.data() + stored.size(), rate);
  if (rate <= 0) {
    rate = RateForMemory(TheDevice().MemoryMegabytes());
    GameDataManager::fpsSetting = std::to_string(rate);
  }
  TheDevice().SetFrameRateCap(rate);
}

void AntiScreenSleep::OnFirstRun() { TheDevice().KeepScreenAwake(true); }

}  // namespace cove
