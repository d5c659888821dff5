#pragma once

#include <string>

namespace cove {

struct EpicData;

/// Where a count of fragments stands on a figure's ladder. A complete figure stays on its last step, which is full.
struct StepPosition {
  static StepPosition Of(const EpicData& figure, int fragments);

  /// "2/10"
  std::string ProgressText() const;
  /// The filled part of a bar of that width.
  float BarWidth(float fullWidth) const { return static_cast<float>(fill) * fullWidth / static_cast<float>(size); }

  /// Also the level that is shown.
  int step = 0;
  int fill = 0;
  int size = 1;
  /// In percent.
  int bonus = 0;
  bool isComplete = false;
};

/// The height of the figures' bars, and the width of an empty one.
inline constexpr float kFigureBarHeight = 40;

}  // namespace cove
