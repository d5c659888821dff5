#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/text/localization.h"

namespace cove {

struct StepData {
  /// What the guide says, line by line.
  std::vector<TextKey> lstDialog;
  std::string content;

  void Describe(Fields& fields);
};

struct TutorialStepData final : Asset {
  /// By step number.
  std::vector<StepData> lstStepData;

  void Describe(Fields& fields) override;
};

}  // namespace cove
