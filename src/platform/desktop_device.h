#pragma once

#include <filesystem>
#include <optional>

#include "engine/machine/machine.h"

namespace cove {

/// The computer that the game runs on. The user's language and culture are those of the environment's locale.
class DesktopDevice final : public Device {
 public:
  std::string Language() const override;
  std::string Culture() const override;
  int MemoryMegabytes() const override;
  bool IsOnline() const override;
  DateTime Now() const override;

  void SetFrameRateCap(int framesPerSecond) override { _frameRateCap = framesPerSecond; }
  void KeepScreenAwake(bool awake) override;
  void OpenWebAddress(std::string_view address) override;
  void Quit() override { _wantsToQuit = true; }

  int FrameRateCap() const { return _frameRateCap; }
  bool WantsToQuit() const { return _wantsToQuit; }
  /// Makes `Now` give that moment, until it is called with nothing.
  void HoldClock(std::optional<DateTime> moment) { _heldClock = moment; }

 private:
  int _frameRateCap = 60;
  bool _wantsToQuit = false;
  std::optional<DateTime> _heldClock;
};

/// An http or https address, with nothing in it that could be taken for a second word.
bool IsWebAddress(std::string_view address);

/// Where this user's save and log belong.
std::filesystem::path UserDataFolder();

}  // namespace cove
