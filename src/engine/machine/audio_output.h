#pragma once

#include <memory>

namespace cove {

struct Score;

struct VoiceLevels {
  /// From 0 to 1.
  float volume = 1;
  /// From -1 (left) to 1 (right).
  float pan = 0;

  friend bool operator==(VoiceLevels, VoiceLevels) = default;
};

/// Where sounds go to be heard. No operation waits for a score to be rendered.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Gets a score ready to be played, in the background.
  virtual void Prepare(std::shared_ptr<const Score> score) = 0;
  /// Plays a prepared score, from so many seconds into it, under the number `voice`. False when it is not ready yet.
  virtual bool Start(int voice, const Score& score, float fromSeconds, VoiceLevels levels) = 0;
  /// Like `Stop`, does nothing for a voice that is over.
  virtual void SetLevels(int voice, VoiceLevels levels) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(bool paused) = 0;
};

/// For a machine without sound.
class SilentOutput final : public AudioOutput {
 public:
  void Prepare(std::shared_ptr<const Score>) override {}
  bool Start(int, const Score&, float, VoiceLevels) override { return true; }
  void SetLevels(int, VoiceLevels) override {}
  void Stop(int) override {}
  void SetPaused(bool) override {}
};

}  // namespace cove
