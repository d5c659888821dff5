#pragma once

#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/synthesiser.h"
#include "engine/machine/audio_output.h"
#include "platform/limiter.h"

namespace cove {

/// Plays through SDL2_mixer on the default sound device; without one it is silent and renders nothing.
class Mixer final : public AudioOutput {
 public:
  Mixer();
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool HasDevice() const { return _hasDevice; }

  void Prepare(std::shared_ptr<const Score> score) override;
  bool Start(int voice, const Score& score, float fromSeconds, VoiceLevels levels) override;
  void SetLevels(int voice, VoiceLevels levels) override;
  void Stop(int voice) override;
  void SetPaused(bool paused) override;

 private:
  struct Slot;
  struct Rendering {
    /// In the background, unless it has begun already.
    void Begin();

    std::shared_ptr<const Score> score;
    std::future<SoundSamples> pending;
    SoundSamples samples;
  };

  /// -1 for none.
  int ChannelOf(int voice) const;

  bool _hasDevice = false;
  std::unordered_map<const Score*, Rendering> _renderings;
  /// One for each of the library's channels.
  std::vector<Slot> _slots;
  /// Used only on the library's thread.
  Limiter _limiter;
};

}  // namespace cove
