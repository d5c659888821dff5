/*
 * Turns a count of fragments into the step it has reached on a figure's ladder and the fill of
 * that step.
 */
#include "progression/figures/step_position.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "state/data/epic_data.h"
#include "state/data/table.h"

namespace cove {

StepPosition StepPosition::Of(const EpicData& figure, int fragments) {
  const std::vector<int>& steps = figure.lstFragment;
  // The default size of 1 keeps BarWidth from dividing by zero.
  if (steps.empty()) return {};

  const int level = figure.LevelAt(fragments);
  // A complete figure's level lies past the last step. With steps of 10 and 20 and level 2, the
  // step is held at 1; 35 fragments then leave 35 - 10 = 25, which is cut to 20 of 20.
  const int step = std::min(level, RowCount(steps) - 1);
  const int size = steps[static_cast<std::size_t>(step)];
  return {.step = step,
          .fill = std::min(fragments - std::accumulate(steps.begin(), steps.begin() + step, 0), size),
          .size = size,
          .bonus = step > 0 ? figure.BonusAt(fragments) : 0,
          .isComplete = level > step};
}

std::string StepPosition::ProgressText() const { return fmt::format("{}/{}", fill, size); }

}  // namespace cove
