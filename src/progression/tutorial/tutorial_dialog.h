#pragma once

#include <span>
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/text/localization.h"

namespace cove {

class Text;

/// The guide's dialog box, which types a step's lines one after the other, in real time.
class TutorialDialog : public Tracked {
 public:
  void SetUp(Object& box, Text& text);
  /// `lines` is not empty, and outlives the dialog.
  void Open(std::span<const TextKey> lines);
  bool IsOpen() const { return !_lines.empty(); }
  /// A tap: completes the line, or begins the next, or closes the box.
  void Advance();

 private:
  void InitStateDialog();
  Routine IeTypeWriterEffect(std::string line);

  Handle<Object> _box;
  Handle<Text> _text;
  /// The present line and those after it.
  std::span<const TextKey> _lines;
  RoutineHandle _typewriter;
};

}  // namespace cove
