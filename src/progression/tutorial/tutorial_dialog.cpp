/*
 * Shows a step's lines from a span that shrinks from the front; the box is open while a line is
 * left in it. Opening and advancing both restart the typewriter through `InitStateDialog`. `SetUp`
 * must come first, since the other methods use its handles.
 */
#include "progression/tutorial/tutorial_dialog.h"

#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace cove {
namespace {

// Real time, as the step's dialog is typed while the game's clock stands still.
constexpr RealSeconds kPausePerCharacter{0.03};

}  // namespace

void TutorialDialog::SetUp(Object& box, Text& text) {
  _box = &box;
  _text = &text;
  _box->SetActive(false);
}

void TutorialDialog::Open(std::span<const TextKey> lines) {
  _lines = lines;
  InitStateDialog();
}

void TutorialDialog::Advance() {
  if (_typewriter.IsRunning()) {
    _typewriter.Stop();
    _text->SetText(Localize(_lines.front()));
  } else if (IsOpen()) {
    _lines = _lines.subspan(1);
    InitStateDialog();
  }
}

void TutorialDialog::InitStateDialog() {
  _typewriter.Stop();
  _box->SetActive(IsOpen());
  if (IsOpen()) _typewriter = StartRoutine(this, IeTypeWriterEffect(Localize(_lines.front())));
}

Routine TutorialDialog::IeTypeWriterEffect(std::string line) {
  std::string typed;
  for (const std::string& character : SplitCharacters(line)) {
    _text->SetText(typed += character);
    co_await kPausePerCharacter;
  }
}

}  // namespace cove
