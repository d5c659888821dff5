/*
 * Renders a score to interleaved 16-bit stereo. Each part turns its notes into mono buffers,
 * through a pitch curve, oscillators, an optional filter and an envelope in that order, and adds
 * each buffer to a shared stereo mix once for the note and once for each echo. At the end the mix
 * is scaled so that its loudest sample meets the score's peak. The noise is seeded from the pitch
 * alone, so a repeated note sounds the same.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <span>

#include "engine/audio/score.h"
#include "engine/core/random.h"

namespace cove {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
/// In cycles a sample; anything higher would fold back as a false tone.
constexpr float kHighestFrequency = 0.45F;
constexpr float kInaudible = 1e-4F;

// Takes a double because a float counts single samples only up to 2^24, about 380 seconds at this
// rate.
std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }
float Sine(float cycles) { return std::sin(2 * kPi * cycles); }

/// A saw whose jump is rounded over two samples, which keeps it from folding back.
float Saw(float phase, float step) {
  // Each correction reaches one step to its side of the jump. With step 0.1, phase 0.05 gives -0.9
  // + 0.25 = -0.65 and phase 0.95 gives 0.9 - 0.25 = 0.65, and both sides meet at 0.
  const float sinceJump = std::max(1 - phase / step, 0.0F);
  const float untilJump = std::max(1 - (1 - phase) / step, 0.0F);
  return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
}

float WaveAt(Waveform wave, float phase, float step, RandomSequence& noise) {
  switch (wave) {
    case Waveform::Sine:
      return Sine(phase);
    case Waveform::Triangle:
      return 1 - 4 * std::abs(phase - 0.5F);
    case Waveform::Saw:
      return Saw(phase, step);
    case Waveform::Square:
      // Two saws half a cycle apart differ by a constant: -0.5 - 0.5 = -1 at phase 0.25, and 1 at
      // 0.75. Both jumps keep the saw's rounding.
      return Saw(phase, step) - Saw(glm::fract(phase + 0.5F), step);
    case Waveform::Noise:
      return noise.Between(-1, 1);
  }
  return 0;
}

/// The note's frequency at each of its samples, in cycles a sample.
std::vector<float> PitchCurve(const Instrument& instrument, float pitch, std::size_t count) {
  constexpr float kConcertPitch = 69;
  constexpr float kConcertHertz = 440;
  constexpr float kScoopTimeConstants = 3;
  std::vector<float> curve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float semitones = pitch - kConcertPitch +
                            instrument.scoop * std::exp(-kScoopTimeConstants * time / instrument.scoopSeconds) +
                            instrument.slide * static_cast<float>(i) / static_cast<float>(count) +
                            instrument.vibrato.depth * Sine(instrument.vibrato.rate * time);
    // Twelve semitones double the frequency: pitch 81 gives 440 * 2 = 880 Hz.
    curve[i] = kConcertHertz / kRate * std::exp2(semitones / 12);
  }
  return curve;
}

void AddOscillator(const Oscillator& oscillator, std::span<const float> curve, RandomSequence& noise,
                   std::span<float> samples) {
  // Applied once a sample, this leaves 1/e of the level, about 0.37, after `decay` seconds.
  const float fall = oscillator.decay > 0 ? std::exp(-1 / (oscillator.decay * kRate)) : 1;
  float level = oscillator.level;
  float phase = 0;
  for (std::size_t i = 0; i < samples.size() && level > kInaudible; ++i) {
    const float step = curve[i] * oscillator.ratio;
    // Too high a frequency is left out, but the phase and the decay run on, so a tone that glides
    // back into range carries on in step.
    if (step < kHighestFrequency) samples[i] += level * WaveAt(oscillator.wave, phase, step, noise);
    phase = glm::fract(phase + step);
    level *= fall;
  }
}

/// A state-variable filter in the trapezoidal form, which stays stable while it sweeps.
void ApplyFilter(const SoundFilter& filter, std::span<float> samples) {
  // An equal ratio for each sample: a sweep from 1000 to 4000 Hz passes 2000 halfway. Without `to`
  // the factor is 1.
  const double sweep =
      std::pow(filter.to.value_or(filter.from) / filter.from, 1.0 / static_cast<double>(samples.size()));
  const float damping = 1 / filter.resonance;
  double frequency = filter.from / kRate;
  float bandState = 0;
  float lowState = 0;
  for (float& sample : samples) {
    // The tangent runs to infinity at half a cycle a sample, so the frequency is capped below
    // that.
    const float gain = std::tan(kPi * std::min(static_cast<float>(frequency), kHighestFrequency));
    const float high = (sample - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const float band = gain * high + bandState;
    const float low = gain * band + lowState;
    bandState = band + gain * high;
    lowState = low + gain * band;
    // At its centre the band output is as large as `resonance`; times `damping` it peaks at 1.
    sample = filter.kind == FilterKind::LowPass ? low : filter.kind == FilterKind::BandPass ? band * damping : high;
    frequency *= sweep;
  }
}

void ApplyEnvelope(const Instrument& instrument, float seconds, std::span<float> samples) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / kRate;
    // The fade-out begins at `seconds` and fills the release that PlayNote adds to the buffer. A
    // tremolo depth of 0.4 swings the volume between 1 and 0.6.
    samples[i] *= glm::smoothstep(0.0F, instrument.attack, time) *
                  (1 - glm::smoothstep(seconds, seconds + instrument.release, time)) *
                  (1 - instrument.tremolo.depth * (1 + Sine(instrument.tremolo.rate * time)) / 2);
  }
}

std::vector<float> PlayNote(const Instrument& instrument, float pitch, float seconds) {
  std::vector<float> samples(SampleCount(seconds + instrument.release));
  const std::vector<float> curve = PitchCurve(instrument, pitch, samples.size());
  // The magnitude is taken because converting a negative float to an unsigned integer is
  // undefined.
  RandomSequence noise(static_cast<std::uint64_t>(std::abs(pitch)));
  for (const Oscillator& oscillator : instrument.oscillators) AddOscillator(oscillator, curve, noise, samples);
  // Filtering before the envelope lets the fades shape the filter's ringing too, so the note still
  // ends in silence.
  if (instrument.filter) ApplyFilter(*instrument.filter, samples);
  ApplyEnvelope(instrument, seconds, samples);
  return samples;
}

/// What rings past the end of the mix goes on at its start, which is what makes a loop seamless.
void MixIn(std::span<const float> note, std::size_t start, float volume, float pan, std::span<Vec2> mix) {
  // Pan becomes an angle from 0 to a quarter turn, which keeps the power equal: the centre gives
  // both sides about 0.71 of the volume.
  const float angle = (std::clamp(pan, -1.0F, 1.0F) + 1) * kPi / 4;
  const Vec2 gain = volume * Vec2(std::cos(angle), std::sin(angle));
  // The mix must not be empty, as the remainder divides by its size. With 100 samples in the mix,
  // a note of 80 at 250 fills 50 to 99, then 0 to 29.
  for (start %= mix.size(); !note.empty(); start = 0) {
    const std::size_t count = std::min(note.size(), mix.size() - start);
    for (std::size_t i = 0; i < count; ++i) mix[start + i] += gain * note[i];
    note = note.subspan(count);
  }
}

void PlayPart(const ScorePart& part, float secondsPerBeat, std::span<Vec2> mix) {
  constexpr float kEchoSpread = 0.6F;
  std::map<std::pair<float, float>, std::vector<float>> played;
  for (const Note& note : part.notes) {
    // Volume and pan are applied only in mixing, so notes of equal pitch and length share one
    // buffer. An empty buffer is one not yet played.
    std::vector<float>& samples = played[{note.pitch, note.beats}];
    if (samples.empty()) samples = PlayNote(part.instrument, note.pitch, note.beats * secondsPerBeat);
    float volume = part.volume * note.strength;
    for (int echo = 0; echo <= part.EchoCount(); ++echo) {
      const double beat = double{note.beat} + echo * double{part.echoBeats};
      const float pan = echo == 0 ? part.pan : echo % 2 == 0 ? -kEchoSpread : kEchoSpread;
      MixIn(samples, SampleCount(beat * secondsPerBeat), volume, pan, mix);
      volume *= part.echo;
    }
  }
}

}  // namespace

SoundSamples Synthesise(const Score& score) {
  std::vector<Vec2> mix(std::max<std::size_t>(SampleCount(score.Seconds()), 1));
  for (const ScorePart& part : score.parts) PlayPart(part, score.SecondsPerBeat(), mix);

  // Starting above 0 avoids a division by zero for a silent score.
  float loudest = kInaudible;
  for (const Vec2& sample : mix) loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
  const float gain = score.peak * std::numeric_limits<std::int16_t>::max() / loudest;
  SoundSamples samples;
  samples.reserve(mix.size() * kSoundChannels);
  for (const Vec2& sample : mix) {
    samples.push_back(static_cast<std::int16_t>(sample.x * gain));
    samples.push_back(static_cast<std::int16_t>(sample.y * gain));
  }
  return samples;
}

}  // namespace cove
