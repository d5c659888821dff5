/*
 * Wraps a subclass's story in a routine whose handle tells whether one is running, and hides the
 * sign around it; the pay event and the effect are skipped when the object has none.
 */
#include "park/scenery/tap_scene.h"

#include "engine/particles/particle_system.h"
#include "presentation/sound/audio_manager.h"
#include "state/bridges/send_event.h"

namespace cove {

void TapScene::Begin() {
  if (!IsPlaying()) _story = StartRoutine(this, StoryWithoutSign());
}

Routine TapScene::StoryWithoutSign() {
  if (_sign) _sign->SetActive(false);
  co_await Story();
  if (_sign) _sign->SetActive(true);
}

void TapScene::Reward() const {
  if (auto* bridge = Get<SendEventBase>()) bridge->SendEvent();
}

void TapScene::PlayEffect() const {
  if (_effect) _effect->Play();
}

void TapScene::Celebrate() const {
  Reward();
  PlayEffect();
  AudioManager::PlayAudioSound("get reward");
}

}  // namespace cove
