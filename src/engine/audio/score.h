#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

// What the synthesiser plays. docs/sound.md explains the fields.
namespace cove {

class Field;
class Fields;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

struct Oscillator {
  void Describe(Fields& fields);

  Waveform wave = Waveform::Sine;
  /// Of the note's frequency.
  float ratio = 1;
  float level = 1;
  /// Seconds in which it falls to about a third; 0 holds it.
  float decay = 0;
};

enum class FilterKind { LowPass, BandPass, HighPass };

struct SoundFilter {
  void Describe(Fields& fields);

  FilterKind kind = FilterKind::LowPass;
  /// In hertz, at the note's start and at its end.
  float from = 1000;
  std::optional<float> to;
  float resonance = 0.7F;
};

/// A regular wavering.
struct Wobble {
  void Describe(Fields& fields);

  float rate = 0;
  float depth = 0;
};

struct Instrument {
  void Describe(Fields& fields);

  std::vector<Oscillator> oscillators;
  /// Seconds of fading in, and of fading out after the note's length.
  float attack = 0.003F;
  float release = 0.05F;
  /// A note starts so many semitones off, and has all but settled after `scoopSeconds`.
  float scoop = 0;
  float scoopSeconds = 0.05F;
  /// Semitones by which it glides over its whole length.
  float slide = 0;
  /// Its depth is in semitones.
  Wobble vibrato;
  /// Its depth is a share of the volume.
  Wobble tremolo;
  std::optional<SoundFilter> filter;
};

/// In content `{ beat, pitch, beats, strength }`.
struct Note {
  float beat = 0;
  /// In semitones; 69 is the A of 440 Hz.
  float pitch = 69;
  float beats = 1;
  float strength = 1;
};
void Read(const Field& field, Note& out);

/// What one instrument plays.
struct ScorePart {
  void Describe(Fields& fields);

  Instrument instrument;
  std::vector<Note> notes;
  float volume = 1;
  /// From -1 (left) to 1 (right).
  float pan = 0;
  /// Each echo is this share of the one before, `echoBeats` later and on the other side.
  float echo = 0;
  float echoBeats = 0.1F;

  int EchoCount() const;
};

struct Score {
  void Describe(Fields& fields);

  float SecondsPerBeat() const { return 60 / tempo; }
  bool Loops() const { return loopBeats > 0; }
  /// One round of a loop; otherwise until the last echo has died.
  float Seconds() const;

  std::vector<ScorePart> parts;
  /// Beats a minute, so a beat is a second unless it is set.
  float tempo = 60;
  /// Above 0 it repeats after so many beats, and what rings past its end is heard at its start.
  float loopBeats = 0;
  /// The level of its loudest sample, from 0 to 1.
  float peak = 0.3F;
};

}  // namespace cove
