/*
 * Runs the mixer on audio drivers picked through SDL's environment variables: one that does not
 * exist, and the disk driver, whose output file is then searched for sound.
 */
#include "platform/mixer.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/score.h"

namespace cove {
namespace {

std::shared_ptr<const Score> Hum() {
  return std::make_shared<Score>(
      Score{.parts = {{.instrument = {.oscillators = {{}}}, .notes = {{}}}}, .loopBeats = 1});
}

bool HoldsSound(const std::string& path) {
  // A file that does not exist yet reads as empty and so counts as silent, which lets the caller
  // poll for it.
  std::ifstream file(path, std::ios::binary);
  return std::any_of(std::istreambuf_iterator<char>(file), {}, [](char byte) { return byte != 0; });
}

TEST(Mixer, WithoutADeviceTakesEveryOrderInSilence) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  Mixer mixer;
  EXPECT_FALSE(mixer.HasDevice());
  const auto hum = Hum();
  mixer.Prepare(hum);
  EXPECT_TRUE(mixer.Start(1, *hum, 0, {}));
  mixer.Stop(1);
}

TEST(Mixer, ASoundReachesTheDevice) {
  const std::string recording = testing::TempDir() + "mixer-recording-" + std::to_string(getpid());
  // SDL looks at these variables when audio is opened, so they have to be set before the mixer is
  // made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  Mixer mixer;
  ASSERT_TRUE(mixer.HasDevice());
  const auto hum = Hum();
  mixer.Prepare(hum);
  bool started = false;
  for (int tries = 0; tries < 1000 && !HoldsSound(recording); ++tries) {
    // Start is repeated until it first returns true; after that the short circuit keeps the hum
    // from being started again. 1000 tries of 10 ms give the sound about ten seconds to arrive.
    started = started || mixer.Start(1, *hum, 1.25F, {.volume = 0.5F, .pan = 0.5F});
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(HoldsSound(recording));
  std::remove(recording.c_str());
}

}  // namespace
}  // namespace cove
