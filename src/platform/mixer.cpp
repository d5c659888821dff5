/*
 * Renders scores to samples on background threads and plays them on the library's channels.
 * `Prepare` must come before `Start` for a score, as `Start` looks its rendering up and plays it
 * once it is done. Channels read the samples in place, from the rendering or from their slot, so
 * both must stay put while a sound plays. The finished mix then runs through the limiter.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/score.h"
#include "engine/core/log.h"
#include "platform/process.h"

namespace cove {
namespace {

constexpr int kChannelCount = 24;
constexpr int kBufferFrames = 1024;
/// Long enough for a stop not to click.
constexpr int kStopMilliseconds = 50;

void ApplyLevels(int channel, VoiceLevels levels) {
  // Panning only turns down the side it moves away from: a pan of 0.5 gives 127 on the left and
  // 255 on the right.
  const auto side = [](float share) { return static_cast<Uint8>(SDL_MAX_UINT8 * std::min(share, 1.0F)); };
  Mix_Volume(channel, static_cast<int>(std::lround(levels.volume * MIX_MAX_VOLUME)));
  Mix_SetPanning(channel, side(1 - levels.pan), side(1 + levels.pan));
}

void Limit(void* limiter, Uint8* mix, int bytes) {
  static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<std::int16_t*>(mix), bytes / sizeof(std::int16_t)});
}

}  // namespace

struct Mixer::Slot {
  int voice = 0;
  Mix_Chunk chunk{};
  /// For a loop that starts part of the way in: its samples, turned round to begin there.
  SoundSamples turnedLoop;
};

Mixer::Mixer() {
  std::optional<MutedTerminal> muted(std::in_place);
  const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The last 0 allows no change of format, so SDL converts where the device differs, and `Limit`
  // can count on 16-bit samples.
  _hasDevice =
      hasAudio && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kBufferFrames, nullptr, 0) == 0;
  muted.reset();
  if (_hasDevice) {
    // Not resized after this, since the library holds pointers to the chunks in the slots.
    _slots.resize(Mix_AllocateChannels(kChannelCount));
    Mix_SetPostMix(Limit, &_limiter);
    return;
  }
  LogInfo("There is no sound device, so the game is silent: {}", SDL_GetError());
  if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer() {
  if (!_hasDevice) return;
  // The hook goes before the limiter it points to, and the device closes before the members free
  // the samples it plays.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Prepare(std::shared_ptr<const Score> score) {
  if (!_hasDevice || _renderings.contains(score.get())) return;
  // The entry shares ownership of the score, so no other score can take the address that is its
  // key.
  Rendering& rendering = _renderings[score.get()];
  rendering.score = std::move(score);
  // Music takes long and needs much memory, which would slow the start down.
  if (!rendering.score->Loops()) rendering.Begin();
}

void Mixer::Rendering::Begin() {
  if (pending.valid() || !samples.empty()) return;
  // The task holds its own share of the score.
  pending = std::async(std::launch::async, [score = score] { return Synthesise(*score); });
}

// False when nothing was started, as the rendering is not finished or no channel is free. True
// also when there is nothing to play: no device, or a start past the end of a sound that does not
// loop.
bool Mixer::Start(int voice, const Score& score, float fromSeconds, VoiceLevels levels) {
  if (!_hasDevice) return true;
  Rendering& rendering = _renderings.at(&score);
  rendering.Begin();
  if (rendering.pending.valid()) {
    if (rendering.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    rendering.samples = rendering.pending.get();
  }
  const int channel = Mix_GroupAvailable(-1);
  std::span<std::int16_t> samples = rendering.samples;
  // Cut to whole frames before the channels are counted, so that left and right do not swap.
  const std::size_t skipped = static_cast<std::size_t>(fromSeconds * kSampleRate) * kSoundChannels;
  if (channel < 0) return false;
  if (!score.Loops() && skipped >= samples.size()) return true;

  Slot& slot = _slots[channel];
  slot = {.voice = voice};
  if (!score.Loops()) {
    samples = samples.subspan(skipped);
  } else if (const auto turn = static_cast<std::ptrdiff_t>(skipped % samples.size()); turn > 0) {
    slot.turnedLoop.resize(samples.size());
    // A repeat goes back to the start of the chunk, so cutting off the front would lose it for
    // good. Starting 2300 samples into a loop of 1000 turns it by 300.
    std::ranges::rotate_copy(samples, samples.begin() + turn, slot.turnedLoop.begin());
    samples = slot.turnedLoop;
  }
  // Half volume, which the limiter's gain of 2 makes up for after the mix.
  slot.chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                .alen = static_cast<Uint32>(samples.size_bytes()),
                .volume = MIX_MAX_VOLUME / Limiter::kHeadroom};
  ApplyLevels(channel, levels);
  Mix_PlayChannel(channel, &slot.chunk, score.Loops() ? -1 : 0);
  return true;
}

int Mixer::ChannelOf(int voice) const {
  // A slot keeps its voice after the sound has ended, so the channel is asked as well.
  const auto found = std::ranges::find(_slots, voice, &Slot::voice);
  const auto channel = static_cast<int>(found - _slots.begin());
  return found != _slots.end() && Mix_Playing(channel) != 0 ? channel : -1;
}

void Mixer::SetLevels(int voice, VoiceLevels levels) {
  if (const int channel = ChannelOf(voice); channel >= 0) ApplyLevels(channel, levels);
}

void Mixer::Stop(int voice) {
  const int channel = ChannelOf(voice);
  // The library will not fade a channel that is already silent.
  if (channel >= 0 && Mix_FadeOutChannel(channel, kStopMilliseconds) == 0) Mix_HaltChannel(channel);
}

void Mixer::SetPaused(bool paused) {
  if (!_hasDevice) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace cove
