/*
 * Shows one-shot effects at a position by taking them from the object pool under names that the
 * content can override. The level-up fireworks work differently: they replay one particle system
 * that is already in the scene.
 */
#include "presentation/effects/effect_manager.h"

#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/object_pool.h"

namespace cove {

void EffectManager::Describe(Fields& fields) {
  fields("moneyFX", _moneyFX);
  fields("takePhotoFX", _takePhotoFX);
  fields("takeGuestFx", _takeGuestFx);
  fields("collectMoneyFx", _collectMoneyFx);
}

void EffectManager::OnCreate() {
  // The first manager keeps `Instance`; a later one takes its whole object with it, other
  // components included.
  if (Instance) {
    GetObject().Destroy();
  } else {
    Instance = this;
  }
}

void EffectManager::ShowMoneyEffect(Vec3 position) const { ObjectPool::Take(_moneyFX, position); }

void EffectManager::ShowTakePhotoEffect(Vec3 position) const { ObjectPool::Take(_takePhotoFX, position); }

void EffectManager::ShowTakeGuestFx(Vec3 position) const { ObjectPool::Take(_takeGuestFx, position); }

Object* EffectManager::ShowCollectMoneyFx(Vec3 position) const { return ObjectPool::Take(_collectMoneyFx, position); }

void LevelUpFx::Describe(Fields& fields) { fields("LvupParticle", _lvupParticle); }

void LevelUpFx::EnableFireWork() const {
  // Without a particle system the sound is left out too.
  if (!_lvupParticle) return;
  Audio().Play("LevelUp");
  _lvupParticle->GetObject().SetActive(true);
  _lvupParticle->Play();
}

}  // namespace cove
