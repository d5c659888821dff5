/*
 * Plays sounds by id, with a volume that depends on how near they appear to the middle of the
 * screen. The first manager created becomes `Instance` and starts the music on its first run,
 * applying the player's music and sound switches as it does.
 */
#include "presentation/sound/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/draw/camera.h"
#include "engine/machine/input.h"
#include "state/game_data_manager.h"

namespace cove {
namespace {

constexpr std::string_view kMusicId = "bg music";
constexpr std::string_view kMusicCategory = "Music";

}  // namespace

float VolumeOnScreen(Vec3 position, float reach, float maxDistance) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return 0;
  const float distance =
      glm::distance(Vec2(camera->WorldToScreenPoint(position)), glm::floor(Input().ScreenSize() / 2.0F));
  if (distance > maxDistance) return 0;
  // With a `reach` of 50, a sound 200 pixels away gets 50 / 200 = 0.25, if the cap allows it.
  // Comparing by multiplication sends a distance of 0 to the cap instead of dividing by it.
  return distance * AudioToolkit::kMaxVolume <= reach ? AudioToolkit::kMaxVolume : reach / distance;
}

void AudioManager::Describe(Fields& fields) {
  fields("multiplier", _multiplier);
  fields("maxDistance", _maxDistance);
}

void AudioManager::OnCreate() {
  if (Instance) {
    GetObject().Destroy();
  } else {
    Instance = this;
  }
}

void AudioManager::PlayAudioSound(std::string_view audioId) { Audio().Play(audioId); }

void AudioManager::PlayAudioFxWithCameraDistance(std::string_view audioID, Vec3 position) const {
  Audio().Play(audioID, {.volume = GetVolume(position), .position = position});
}

void AudioManager::PlayBgMusic() {
  if (Audio().IsPlaying(kMusicId)) return;
  // The music starts even when it is switched off, only at volume 0, so `TurnOnMusic` has just to
  // raise the volume.
  Audio().PlayMusic(kMusicId);
  (GameDataManager::isMusicOn ? TurnOnMusic : TurnOffMusic)();
  (GameDataManager::isSoundOn ? TurnOnSound : TurnOffSound)();
}

void AudioManager::TurnOnMusic() { Audio().SetCategoryVolume(kMusicCategory, 1); }

void AudioManager::TurnOffMusic() { Audio().SetCategoryVolume(kMusicCategory, 0); }

void AudioManager::TurnOnSound() { Audio().MuteEffects(false); }

void AudioManager::TurnOffSound() { Audio().MuteEffects(true); }

}  // namespace cove
