#pragma once

#include <filesystem>

#include "playtest/session.h"

namespace cove {

/// The content that the game ships with, in the source tree.
std::filesystem::path ShippedContent();

/// The shipped game on a real save in which everything is bought, with the display shown and no popup open.
class FullPark {
 public:
  static constexpr int kCrowd = 270;

  /// Plays until the park holds that many guests; with 0, only until it is loaded.
  explicit FullPark(int guests = kCrowd, SessionOptions options = {});

  void Step() { _session.RunFrames(1); }
  void Suspend(std::chrono::duration<double> absence) { _session.Suspend(absence); }
  static int GuestCount();

 private:
  Session _session;
};

}  // namespace cove
