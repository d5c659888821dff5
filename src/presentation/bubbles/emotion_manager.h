#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cove {

class Image;

/// The names are also those of the pools that hold the icons.
enum class EmotionType { Angry, Happy, Scary };

struct Emotion {
  EmotionType emotionType = EmotionType::Angry;
  std::string emotionName;

  void Describe(Fields& fields);
};

struct EmotionData final : Asset {
  std::vector<Emotion> Emotions;

  void Describe(Fields& fields) override { fields.Required("Emotions", Emotions); }
};

/// Shows how a guest feels, by an icon that follows it for a while.
class EmotionManager final : public Component {
 public:
  void ShowEmotion(Object* source, EmotionType emotionType) const;
  std::optional<std::string> GetEmotionSprite(EmotionType emotionType) const;

  void Describe(Fields& fields) override;

 private:
  const EmotionData* _emotionData = nullptr;
  float _offSetY = 0;
};

/// The parts of an emotion that is drawn with widgets.
struct EmotionCanvas final : Component {
  Handle<Image> backgroundImage;
  Handle<Image> emotionImage;
  float delaySecond = 5;

  void Describe(Fields& fields) override;
};

}  // namespace cove
