/*
 * Reads the tutorial's steps, which are found by their position, and requires at least one spoken
 * line in each.
 */
#include "state/data/tutorial_step_data.h"

namespace cove {

void StepData::Describe(Fields& fields) {
  fields.Required("lstDialog", lstDialog);
  fields("content", content);

  fields.Expect(!lstDialog.empty(), "a step needs a line");
}

void TutorialStepData::Describe(Fields& fields) { fields.Required("lstStepData", lstStepData); }

}  // namespace cove
