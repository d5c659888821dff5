#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cove {

/// How loud a sound at `position` is: `reach` divided by its distance in pixels from the middle of the screen, up to
/// the loudest there is, and silent beyond `maxDistance`.
float VolumeOnScreen(Vec3 position, float reach, float maxDistance);

/// Starts the music, applies the player's switches and plays the game's sounds.
class AudioManager final : public Component {
 public:
  static inline Handle<AudioManager> Instance;

  static void PlayAudioSound(std::string_view audioId);
  /// The louder, the nearer to the middle of the screen.
  void PlayAudioFxWithCameraDistance(std::string_view audioID, Vec3 position) const;
  float GetVolume(Vec3 targetPos) const { return VolumeOnScreen(targetPos, _multiplier, _maxDistance); }
  void PlayBuyTicketSound(Vec3 position) const { PlayAudioFxWithCameraDistance("coin fx 1", position); }

  /// Does nothing while it is playing.
  static void PlayBgMusic();
  static void TurnOnMusic();
  static void TurnOffMusic();
  static void TurnOnSound();
  static void TurnOffSound();

  // The camera and the screen's size are asked for at each sound, so there is nothing to refresh.
  void FindReference() {}
  void CaculateCenterOfScreen() {}

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstRun() override { PlayBgMusic(); }

  float _multiplier = 50;
  float _maxDistance = 500;
};

}  // namespace cove
