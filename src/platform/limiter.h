#pragma once

#include <cstdint>
#include <span>

namespace cove {

/// The last stage of the mix. Voices are mixed at a share of their level, so that their sum has room; this brings it
/// back up, and turns it down for a moment wherever it would clip.
class Limiter {
 public:
  static constexpr int kHeadroom = 2;

  /// Left and right in turn; both get the same gain.
  void Apply(std::span<std::int16_t> samples);

 private:
  float _gain = kHeadroom;
};

}  // namespace cove
