/*
 * Plays the hatching of one egg as a routine over props that it creates and removes itself. A
 * start first clears whatever is under way, then the nest, the egg and the explosion are put up,
 * and the callback follows after the wait. Everything created goes through AddProp into `_props`,
 * which lets StopAnimEgg clean up at any moment.
 */
#include "progression/figures/machine_anim.h"

#include <array>

#include "engine/motion/tween.h"
#include "presentation/look/sprite_manager.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr Vec3 kEggPosition{0, -130, 0};
constexpr Vec3 kFirstEggScale{30};
constexpr Vec3 kLastEggScale{100};
constexpr Vec3 kEggTurn{0, 760, 0};
constexpr Vec3 kExplosionPosition{0, -60, 0};
constexpr float kSecondsToBurst = 1.2F;
constexpr Seconds kWholeHatching{2.5};

}  // namespace

void MachineAnim::OnFirstRun() { _bg = &Part(GetObject(), "Bg"); }

void MachineAnim::StartAnimEgg(EggType eggType, Callback onComplete) {
  StopAnimEgg();
  _hatching = StartRoutine(this, Hatch(eggType, std::move(onComplete)));
}

void MachineAnim::StopAnimEgg() {
  _hatching.Stop();
  _bg->SetActive(false);
  // The list is emptied before its objects are destroyed, so a second stop finds nothing left to
  // destroy.
  for (Object* prop : std::exchange(_props, {})) prop->Destroy();
}

Routine MachineAnim::Hatch(EggType eggType, Callback onComplete) {
  const SpriteManager& shared = *SpriteManager::Instance;
  const auto kind = static_cast<std::size_t>(eggType);
  _bg->SetActive(true);
  // A type beyond the end of the list simply gets no nest.
  if (kind < _nests.size()) AddProp(_nests[kind]);

  // Indexed without a check: EggType must run from 0 to 2, in the order normal, special,
  // collector.
  Object& egg = AddProp(std::array{shared.eggNormal, shared.eggSpecial, shared.eggCollector}[kind]);
  egg.SetLocalPosition(kEggPosition);
  TweenScale(egg, kLastEggScale, kSecondsToBurst).From(kFirstEggScale).With(Ease::InQuad);
  // The egg is hidden when its turn ends after 1.2 seconds; the other props stay until the
  // routine's 2.5 seconds are over.
  TweenTurn(egg, kEggTurn, kSecondsToBurst).With(Ease::InQuad).OnComplete(&egg, [&egg] { egg.SetActive(false); });
  AddProp(shared.explosion).SetLocalPosition(kExplosionPosition);

  co_await kWholeHatching;
  StopAnimEgg();
  onComplete();
}

Object& MachineAnim::AddProp(Prefab prop) { return *_props.emplace_back(&Instantiate(prop, &GetObject())); }

void MachineAnim::Describe(Fields& fields) { fields("nests", _nests); }

}  // namespace cove
