#pragma once

#include <cstdint>
#include <vector>

namespace cove {

struct Score;

inline constexpr int kSampleRate = 44100;
inline constexpr int kSoundChannels = 2;

/// Left and right in turn.
using SoundSamples = std::vector<std::int16_t>;

/// The same samples for the same score, on any thread.
SoundSamples Synthesise(const Score& score);

}  // namespace cove
