/*
 * Follows the louder side of each stereo frame: the gain drops at once where the frame would pass
 * the ceiling, then climbs back gradually.
 */
#include "platform/limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/synthesiser.h"

namespace cove {

void Limiter::Apply(std::span<std::int16_t> samples) {
  constexpr float kCeiling = 0.98F * std::numeric_limits<std::int16_t>::max();
  // Much longer than a wave, so that the waves keep their shape.
  constexpr float kRecoverySeconds = 0.15F;

  for (; samples.size() >= kSoundChannels; samples = samples.subspan(kSoundChannels)) {
    const auto sides = samples.first<kSoundChannels>();
    const auto level = static_cast<float>(std::max({std::abs(sides[0]), std::abs(sides[1]), 1}));
    // A level of 20000 caps the gain at about 1.6, which lands on the ceiling. The 1 in `level`
    // keeps silence from dividing by zero.
    _gain = std::min(_gain + (kHeadroom - _gain) / (kRecoverySeconds * kSampleRate), kCeiling / level);
    for (std::int16_t& side : sides) side = static_cast<std::int16_t>(std::lround(static_cast<float>(side) * _gain));
  }
}

}  // namespace cove
