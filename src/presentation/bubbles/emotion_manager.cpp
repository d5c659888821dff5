/*
 * Shows an icon from the pool above an object and takes it back later. `ShowEmotion` places the
 * icon, starts its particles, ties it to the source and leaves the rest to the routine
 * `TakeBackLater`. That routine ends after ten seconds, or earlier when the source's own use of
 * the pool ends. The table in `EmotionData` serves only the lookup of names.
 */
#include "presentation/bubbles/emotion_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/object_pool.h"
#include "engine/widgets/image.h"
#include "presentation/effects/position_constrain.h"

namespace cove {
namespace {

constexpr double kEmotionSeconds = 10;

/// A guest who leaves takes the emotion along, or it would turn up over whoever next comes out of the pool.
Routine TakeBackLater(Handle<Object> icon, Owner visit) {
  const double end = Time().Now() + kEmotionSeconds;
  while (Time().Now() < end && visit.IsAlive()) co_await NextFrame{};
  // Unties the icon before it goes back, so its next use does not begin bound to this guest.
  if (const auto* tie = icon->Get<PositionConstrain>()) tie->RemoveTargetPositionConstraint();
  ObjectPool::Return(*icon);
}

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
  // Uses the same offset as the starting position above, so the icon does not jump when the
  // constraint takes hold.
  if (const auto* tie = icon->Get<PositionConstrain>()) tie->SetSource(*source, offset);
  // Two uses of the pool matter here: the icon's owns the routine, and the source's is the one
  // that the routine watches.
  StartRoutine(ObjectPool::UseOf(*icon), TakeBackLater(icon, ObjectPool::UseOf(*source)));
}

std::optional<std::string> EmotionManager::GetEmotionSprite(EmotionType emotionType) const {
  if (_emotionData == nullptr) return std::nullopt;
  const auto row = std::ranges::find(_emotionData->Emotions, emotionType, &Emotion::emotionType);
  // If several rows have the same type, the first one counts; a type without a row gives nothing.
  return row != _emotionData->Emotions.end() ? std::optional(row->emotionName) : std::nullopt;
}

void EmotionCanvas::Describe(Fields& fields) {
  fields("backgroundImage", backgroundImage);
  fields("emotionImage", emotionImage);
  fields("delaySecond", delaySecond);
}

}  // namespace cove
