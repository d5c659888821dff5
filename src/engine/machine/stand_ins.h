#pragma once

#include <string>
#include <vector>

#include "engine/machine/machine.h"

namespace cove {

/// A save that lasts as long as this object.
class MemorySave final : public SaveFile {
 public:
  StoredValues Load() override { return values; }
  bool Write(const StoreChanges& changes, bool flush) override;

  StoredValues values;
  /// While set, every write fails.
  bool isFull = false;
  int writes = 0;
  int flushes = 0;
};

/// A device whose facts are set by hand.
class ScriptedDevice final : public Device {
 public:
  std::string Language() const override { return language; }
  std::string Culture() const override { return culture; }
  int MemoryMegabytes() const override { return memoryMegabytes; }
  bool IsOnline() const override { return isOnline; }
  DateTime Now() const override;
  void SetFrameRateCap(int framesPerSecond) override { frameRateCap = framesPerSecond; }
  void KeepScreenAwake(bool awake) override { keepsScreenAwake = awake; }
  void OpenWebAddress(std::string_view address) override { openedAddresses.emplace_back(address); }
  void Quit() override { hasQuit = true; }

  std::string language = "English";
  std::string culture = "en_US";
  int memoryMegabytes = 8192;
  bool isOnline = true;
  DateTime start{std::chrono::sys_days(std::chrono::year(2027) / 1 / 1) + std::chrono::hours(12)};
  /// The wall clock reads `start` plus this.
  std::chrono::duration<double> elapsed{0};

  int frameRateCap = 0;
  bool keepsScreenAwake = false;
  std::vector<std::string> openedAddresses;
  bool hasQuit = false;
};

/// Makes no request: each one ends at its first poll with `answer` as its header.
class ScriptedHttp final : public Http {
 public:
  std::unique_ptr<HeaderRequest> AskHeader(std::string_view address, std::string_view header,
                                           std::chrono::milliseconds patience) override;

  std::optional<std::string> answer;
};

/// Reports a video as available and never shows one.
class NoAdverts final : public Adverts {
 public:
  void Initialize() override {}
  bool IsVideoReady() const override { return hasVideo; }

  bool hasVideo = true;
};

}  // namespace cove
