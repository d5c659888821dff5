/*
 * Advances a 64-bit state once per draw and shapes the mixed bits into floats and integers.
 */
#include "engine/core/random.h"

namespace cove {

// A counter put through a 64-bit mixing function.
std::uint64_t RandomSequence::Bits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float RandomSequence::Value() {
  constexpr int kFloatBits = 24;
  // Numerator and divisor both fit a float exactly, so the largest draw gives exactly 1.
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

int RandomSequence::Range(int min, int end) {
  // An empty range draws nothing, so the sequence does not advance.
  if (end <= min) return min;
  return static_cast<int>(min + static_cast<std::int64_t>(Index(static_cast<std::int64_t>(end) - min)));
}

}  // namespace cove
