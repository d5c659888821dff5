/*
 * Shows an earned amount as text that rises and fades. `Show` takes an object from the pool and
 * hands over to `StartEffect`, whose fade decides at its end where the object goes.
 */
#include "presentation/money_effect.h"

#include "engine/pool/object_pool.h"
#include "engine/text/text.h"
#include "engine/widgets/widget_tweens.h"
#include "presentation/camera_handler.h"
#include "state/economy_manager.h"

namespace cove {
namespace {

constexpr float kRise = 15;
constexpr float kSeconds = 1.5F;

}  // namespace

void MoneyEffect::Show(Vec3 position, double value) {
  const Object* object = ObjectPool::Take("moneyText", position);
  // If the pool yields nothing, the amount is simply not shown.
  if (auto* effect = object != nullptr ? object->Get<MoneyEffect>() : nullptr) effect->StartEffect(value);
}

void MoneyEffect::Check(const ContentCheck& check) const {
  check.Expect(GetObject().GetInChildren<Text>() != nullptr, "it needs a Text on or below its object");
}

void MoneyEffect::StartEffect(double value) {
  Object& object = GetObject();
  Text& text = *object.GetInChildren<Text>();
  // The direction runs from the camera to the text, not back.
  if (CameraHandler::instance) object.SetRotation(LookRotation(Position() - CameraHandler::instance->Position()));
  text.SetText("+" + EconomyManager::ConvertToFormatCurrency(value));
  TweenPositionY(object, Position().y + kRise, kSeconds);
  // A reused text was left at opacity 0 by its last fade, so this one has to start from 1.
  TweenFade(text, 0, kSeconds).From(1.0F).OnComplete(ObjectPool::UseOf(object), [&object] {
    // For an object outside a pool, `UseOf` gives the object itself as owner.
    const bool isPooled = ObjectPool::UseOf(object) != Owner(&object);
    if (isPooled) {
      ObjectPool::Return(object);
    } else {
      object.Destroy();
    }
  });
}

}  // namespace cove
