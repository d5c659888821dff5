#include "presentation/bubbles/emotion_manager.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/pool/object_pool.h"
#include "engine/widgets/image.h"
#include "presentation/effects/position_constrain.h"
#include "state/util.h"

namespace cove {
namespace {

constexpr float kEmotionSeconds = 10;

}  // namespace

void Emotion::Describe(Fields& fields) {
  fields.Required("EmotionType", emotionType);
  fields.Required("emotionName", emotionName);
}

void EmotionManager::Describe(Fields& fields) {
  fields("emotionData", _emotionData);
  fields("offSetY", _offSetY);
}

void EmotionManager::ShowEmotion(Object* source, EmotionType emotionType) const {
  if (source == nullptr) return;
  const Vec3 offset = kUp * _offSetY;
  Object* icon = ObjectPool::Take(NameOf(emotionType), source->Position() + offset);
  if (icon == nullptr) return;

  if (auto* particles = icon->GetInChildren<ParticleSystem>()) particles->Play();
  if (const auto* tie = icon->Get<PositionConstrain>()) tie->SetSource(*source, offset);
  Util::DelayFromSecond(ObjectPool::UseOf(*icon), kEmotionSeconds, [icon] {
    if (const auto* tie = icon->Get<PositionConstrain>()) tie->RemoveTargetPositionConstraint();
    ObjectPool::Return(*icon);
  });
}

std::optional<std::string> EmotionManager::GetEmotionSprite(EmotionType emotionType) const {
  if (_emotionData == nullptr) return std::nullopt;
  const auto row = std::ranges::find(_emotionData->Emotions, emotionType, &Emotion::emotionType);
  return row != _emotionData->Emotions.end() ? std::optional(row->emotionName) : std::nullopt;
}

void EmotionCanvas::Describe(Fields& fields) {
  fields("backgroundImage", backgroundImage);
  fields("emotionImage", emotionImage);
  fields("delaySecond", delaySecond);
}

}  // namespace cove
