#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/score.h"
#include "engine/content/asset.h"

namespace cove {

class Content;

/// A score, and how the toolkit plays it under its id.
class Sound final : public Asset {
 public:
  static constexpr std::string_view kFolder = "sounds/";

  /// Every sound of the content, wherever it is written.
  static std::vector<const Sound*> AllIn(Content& content);

  void Describe(Fields& fields) override;

  std::string id;
  std::string category = "SFX";
  /// How many may play at once.
  int mostCopies = 3;
  /// Shared with the output, which may still be rendering it when the engine goes.
  std::shared_ptr<Score> score = std::make_shared<Score>();
  float seconds = 0;
};

}  // namespace cove
