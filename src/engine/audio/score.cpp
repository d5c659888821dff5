/*
 * Reads the description of a synthesized sound and checks it, from oscillators and filters up to a
 * whole score. Score describes its parts, each with an instrument and notes, and every Describe
 * binds its fields before testing them with Expect. Positions and lengths of notes are in beats,
 * which Seconds turns into time.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"

namespace cove {

void Oscillator::Describe(Fields& fields) {
  fields("wave", wave);
  fields("ratio", ratio);
  fields("level", level);
  fields("decay", decay);
  fields.Expect(ratio > 0 && decay >= 0, "the ratio must be above 0, and the decay not below");
}

void SoundFilter::Describe(Fields& fields) {
  fields("kind", kind);
  fields.Required("from", from);
  fields("to", to);
  fields("resonance", resonance);
  // Without a `to`, `from` is tested in its place, so leaving it out is valid.
  fields.Expect(from > 0 && to.value_or(from) > 0 && resonance > 0, "a filter's numbers must be above 0");
}

void Wobble::Describe(Fields& fields) {
  fields.Required("rate", rate);
  fields.Required("depth", depth);
}

void Instrument::Describe(Fields& fields) {
  fields.Items(oscillators);
  fields("attack", attack);
  fields("release", release);
  fields("scoop", scoop);
  fields("scoopSeconds", scoopSeconds);
  fields("slide", slide);
  fields("vibrato", vibrato);
  fields("tremolo", tremolo);
  fields("filter", filter);
  fields.Expect(!oscillators.empty(), "an instrument needs an oscillator");
  fields.Expect(attack > 0 && release > 0 && scoopSeconds > 0, "attack, release and scoopSeconds must be above 0");
}

// A note is written as four numbers, in the order of Note's members.
void Read(const Field& field, Note& out) {
  const auto values = field.As<Vec4>();
  out = {values.x, values.y, values.z, values.w};
  if (out.beat < 0 || out.beats <= 0) field.Fail("a note needs a length, and cannot come before the start");
}

void ScorePart::Describe(Fields& fields) {
  fields.Required("instrument", instrument);
  fields.Required("notes", notes);
  fields("volume", volume);
  fields("pan", pan);
  fields("echo", echo);
  fields("echoBeats", echoBeats);
  fields.Expect(echo >= 0 && echo < 1 && echoBeats > 0, "an echo must come later and be weaker");
}

// Counts the repeats until they fade below 0.02 of the note: an echo of 0.5 gives 5, as the fifth
// is at 0.031 and a sixth would be at 0.016. Needs an echo below 1, which Describe checks.
int ScorePart::EchoCount() const {
  constexpr float kFaintestEcho = 0.02F;
  return echo > 0 ? static_cast<int>(std::log(kFaintestEcho) / std::log(echo)) : 0;
}

void Score::Describe(Fields& fields) {
  fields.Items(parts);
  fields("tempo", tempo);
  fields("loopBeats", loopBeats);
  fields("peak", peak);
  fields.Expect(tempo > 0, "the tempo must be above 0");
  fields.Expect(peak > 0 && peak <= 1, "the peak must lie above 0, up to 1");
  fields.Expect(Seconds() > 0, "a sound needs a note");
}

// A loop lasts exactly its beats, without echoes or release. Otherwise the latest end counts, as
// an early long note can outlast the last one: beat 4, length 1 and 5 echoes half a beat apart end
// at beat 7.5, plus the release.
float Score::Seconds() const {
  if (Loops()) return loopBeats * SecondsPerBeat();
  float end = 0;
  for (const ScorePart& part : parts) {
    const float echoes = static_cast<float>(part.EchoCount()) * part.echoBeats;
    for (const Note& note : part.notes) {
      end = std::max(end, (note.beat + note.beats + echoes) * SecondsPerBeat() + part.instrument.release);
    }
  }
  return end;
}

}  // namespace cove
