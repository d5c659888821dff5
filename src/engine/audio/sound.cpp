/*
 * Gathers the content's sounds into a list in which no id occurs twice, and reads a sound from one
 * table that also holds its score's fields.
 */
#include "engine/audio/sound.h"

#include <algorithm>

#include "engine/content/content.h"

namespace cove {

std::vector<const Sound*> Sound::AllIn(Content& content) {
  std::vector<const Sound*> sounds;
  for (const Value table : content.TablesOfKind("Sound")) {
    const Field field(table, {});
    const auto* sound = field.As<const Sound*>();
    if (std::ranges::count(sounds, sound->id, &Sound::id) > 0)
      field.Fail("two sounds have the id \"" + sound->id + '"');
    sounds.push_back(sound);
  }
  return sounds;
}

void Sound::Describe(Fields& fields) {
  fields.Required("id", id);
  fields("category", category);
  fields("mostCopies", mostCopies);
  fields.Expect(mostCopies > 0, "mostCopies must be above 0");
  score->Describe(fields);
  // Taken last, because the length follows from the fields the score has just read.
  seconds = score->Seconds();
}

}  // namespace cove
