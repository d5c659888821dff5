#include "platform/limiter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/synthesiser.h"

namespace cove {
namespace {

/// What the limiter makes of a second of a tone: the gain at its last sample of some size.
double GainOn(Limiter& limiter, double level) {
  SoundSamples tone;
  for (int i = 0; i < kSampleRate; ++i) {
    tone.insert(tone.end(), kSoundChannels, static_cast<std::int16_t>(level * std::sin(i * 0.05)));
  }
  SoundSamples limited = tone;
  limiter.Apply(limited);
  double gain = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    EXPECT_GE(limited[i] * tone[i], 0) << "a sample has overflowed";
    if (tone[i] > level / 2) gain = static_cast<double>(limited[i]) / tone[i];
  }
  return gain;
}

TEST(Limiter, TurnsDownOnlyWhatWouldClipAndThenRecovers) {
  Limiter limiter;
  EXPECT_EQ(GainOn(limiter, 15000), Limiter::kHeadroom);
  EXPECT_NEAR(GainOn(limiter, 32000), 1, 0.05);
  EXPECT_NEAR(GainOn(limiter, 15000), Limiter::kHeadroom, 0.01);
}

}  // namespace
}  // namespace cove
