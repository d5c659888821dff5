/*
 * Plays sounds through an output that makes no noise but notes the volume of each running voice,
 * and compares those volumes as time passes. The fixture writes three sounds made of the same
 * short part and builds the engine around that output. Plays, handles, mutes and scene loads
 * change what the engine asks of the output, and the tests read the result back with Volumes().
 */
#include "engine/audio/audio.h"

#include <limits>
#include <map>

#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;

class ListeningOutput final : public AudioOutput {
 public:
  void Prepare(std::shared_ptr<const Score>) override {}
  bool Start(int voice, const Score&, float, VoiceLevels levels) override {
    // A refused start leaves no entry, so a voice counts as running only once the output has taken
    // it.
    if (isReady) SetLevels(voice, levels);
    return isReady;
  }
  void SetLevels(int voice, VoiceLevels levels) override { _volumes[voice] = levels.volume; }
  void Stop(int voice) override { _volumes.erase(voice); }
  void SetPaused(bool) override {}

  /// Of the voices that were started and not stopped, oldest first.
  std::vector<float> Volumes() const {
    std::vector<float> volumes;
    for (const auto& [voice, volume] : _volumes) volumes.push_back(volume);
    return volumes;
  }

  bool isReady = true;

 private:
  std::map<int, float> _volumes;
};

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    files["sounds/test.lua"] = R"(
      local part = { instrument = { release = 0.5, {} }, notes = { { 0, 69, 0.5, 1 } } }
      return {
        beep = Sound { id = "beep", mostCopies = 2, part },
        tune = Sound { id = "tune", category = "Music", loopBeats = 1, part },
        surf = Sound { id = "surf", loopBeats = 1, part },
      })";
    files["scenes/other.lua"] = R"(return Scene { name = "Other" })";
    engine.emplace(Machine{save, device, output, http, adverts}, registry, files);
  }
  // `output` is destroyed before the members of the base class, so the engine that uses it has to
  // go first.
  ~AudioTest() override { engine.reset(); }

  ListeningOutput output;
};

TEST_F(AudioTest, PlaysAfterItsDelayForWhatIsLeftOfTheSoundWhateverTheOutputDoes) {
  // The start falls due at 1 s, while the output refuses it. The sound is heard at 1.4 s and over
  // by 1.6 s, so neither the refusal nor the skipped first 0.5 s moves its end later.
  Audio().Play("beep", {.volume = std::numeric_limits<float>::infinity(), .delay = 1, .startTime = 0.5F});
  Wait(0.9);
  EXPECT_THAT(output.Volumes(), ElementsAre());
  output.isReady = false;
  Wait(0.2);
  output.isReady = true;
  Wait(0.3);
  EXPECT_THAT(output.Volumes(), ElementsAre(1));
  EXPECT_TRUE(Audio().IsPlaying("beep"));
  Wait(0.2);
  EXPECT_FALSE(Audio().IsPlaying("beep"));
}

TEST_F(AudioTest, TheMuteAndTheMusicsVolumeAreIndependent) {
  Audio().PlayMusic("tune");
  const SoundHandle beep = Audio().Play("beep");
  Audio().MuteEffects(true);
  Frames();
  EXPECT_THAT(output.Volumes(), ElementsAre(1, 0));
  Audio().MuteEffects(false);
  Audio().SetCategoryVolume("Music", 0);
  beep.SetVolume(0.25F);
  Frames();
  EXPECT_THAT(output.Volumes(), ElementsAre(0, 0.25F));
}

TEST_F(AudioTest, TheQuietestCopyGivesWay) {
  // With `mostCopies` at 2, the copy at 0.5 pushes out the one at 0.25 and the silent one finds no
  // room, yet all four count as plays.
  for (const float volume : {0.75F, 0.25F, 0.5F, 0.0F}) Audio().Play("beep", {.volume = volume});
  Frames();
  EXPECT_THAT(output.Volumes(), ElementsAre(0.75F, 0.5F));
  EXPECT_EQ(Audio().PlayCount("beep"), 4);
}

TEST_F(AudioTest, OnlyMusicOutlivesTheSceneAndAnAttachedSoundFollowsItsObject) {
  Object& creature = TheWorld().Create("Creature");
  Audio().PlayMusic("tune", {.volume = 0.5F});
  Audio().PlayAmbience("surf");
  const SoundHandle roar = Audio().Play("beep", {.attachedTo = &creature});
  creature.SetPosition({1, 2, 3});
  Frames();
  EXPECT_EQ(roar.Position(), Vec3(1, 2, 3));
  TheWorld().LoadScene("Other");
  Frames();
  EXPECT_FALSE(roar.IsPlaying());
  Wait(3);
  EXPECT_THAT(output.Volumes(), ElementsAre(0.5F));
  EXPECT_TRUE(Audio().IsPlaying("tune"));
}

}  // namespace
}  // namespace cove
