/*
 * Renders scores to samples and measures them, without playing anything. One test counts the
 * periods of a single note. The other loads the project's own sounds and checks how loud each one
 * gets and how smoothly it starts, ends or loops.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/sound.h"
#include "support/engine_test.h"
#include "support/project_folder.h"

namespace cove {
namespace {

TEST(Synthesiser, PlaysInTune) {
  const SoundSamples samples =
      Synthesise({.parts = {{.instrument = {.oscillators = {{}}}, .notes = {{.pitch = 81, .beats = 2}}}}});
  int rises = 0;
  for (int i = kSoundChannels; i < kSampleRate * kSoundChannels; i += kSoundChannels) {
    // A wave rises through zero once in each period, so one second of one channel counts its
    // frequency; pitch 81 is the A at 880 Hz.
    rises += samples[i - kSoundChannels] < 0 && samples[i] >= 0 ? 1 : 0;
  }
  EXPECT_NEAR(rises, 880, 2);
}

using ShippedSoundsTest = EngineTest;

TEST_F(ShippedSoundsTest, NoneClipsOverTheMusicOrClicksAtItsEndsOrSeam) {
  constexpr int kHalfScale = 16384;
  constexpr int kClick = 100;
  for (auto& [path, text] : ReadContentFolder(ProjectFolder() / "content")) {
    if (path.starts_with(Sound::kFolder)) files[path] = std::move(text);
  }
  Start();
  const std::vector<const Sound*> sounds = Sound::AllIn(Content::Current());
  ASSERT_FALSE(sounds.empty());
  for (const Sound* sound : sounds) {
    SCOPED_TRACE(sound->id);
    const SoundSamples samples = Synthesise(*sound->score);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(kHalfScale / 8), testing::Lt(kHalfScale)));
    for (std::size_t side = 0; side < kSoundChannels; ++side) {
      const int first = samples[side];
      const int last = samples[samples.size() - kSoundChannels + side];
      const int slope = last - samples[samples.size() - 2 * kSoundChannels + side];
      // A loop has to carry on in line: with 30 and 40 as its last two samples, the first should
      // be near 50. A sound that does not loop has to start and end near zero.
      EXPECT_LT(sound->score->Loops() ? std::abs(first - (last + slope)) : std::abs(first) + std::abs(last), kClick);
    }
  }
}

}  // namespace
}  // namespace cove
