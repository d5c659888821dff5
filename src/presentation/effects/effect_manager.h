#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cove {

class ParticleSystem;

/// Takes the park's one-shot effects from their pools. They return by themselves, except where noted.
class EffectManager final : public Component {
 public:
  static inline Handle<EffectManager> Instance;

  void ShowMoneyEffect(Vec3 position) const;
  void ShowTakePhotoEffect(Vec3 position) const;
  void ShowTakeGuestFx(Vec3 position) const;
  /// The caller returns it to its pool. Null when the pool is used up.
  Object* ShowCollectMoneyFx(Vec3 position) const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  std::string _moneyFX = "MoneyFX";
  std::string _takePhotoFX = "TakePic";
  std::string _takeGuestFx = "TakeGuestFx";
  std::string _collectMoneyFx = "CollectMoneyFx";
};

/// The fireworks for a construction that has grown.
class LevelUpFx final : public Component {
 public:
  static inline Handle<LevelUpFx> instance;

  void EnableFireWork() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { instance = this; }

  Handle<ParticleSystem> _lvupParticle;
};

}  // namespace cove
