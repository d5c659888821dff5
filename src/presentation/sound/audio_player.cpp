/*
 * Lets scene events start a configured sound and keeps the handle of the latest one. A companion
 * component uses that handle to adjust the volume while the sound plays.
 */
#include "presentation/sound/audio_player.h"

#include "engine/scene/action_list.h"
#include "presentation/sound/audio_manager.h"

namespace cove {

void AudioPlayer::Describe(Fields& fields) {
  fields.Required("audioID", _audioID);
  fields("soundType", _soundType);
  fields("position", _position);
  fields("volume", _volume);
  fields("delay", _delay);
  fields("startTime", _startTime);
}

void AudioPlayer::Offer(Operations& operations) {
  operations("Play", [this] { Play(); });
  operations("PlayMusic", [this] { PlayMusic(); });
  operations("PlayAmbienceSound", [this] { PlayAmbienceSound(); });
}

PlayOptions AudioPlayer::Options() const {
  PlayOptions options{.volume = _volume, .delay = _delay, .startTime = _startTime};
  // `Global` sets neither an object nor a position.
  if (_position == PlayPosition::ChildObject) options.attachedTo = &GetObject();
  if (_position == PlayPosition::ObjectPosition) options.position = Position();
  return options;
}

void AdjustVolumeWithCameraDistance::OnFrame() {
  constexpr float kMaxDistance = 400;
  if (_playAudio && _playAudio->AudioObject.IsPlaying()) {
    // This replaces the player's own volume. With the default of 100, a sound 250 pixels from the
    // middle gets 0.4, and one beyond 400 is silent.
    _playAudio->AudioObject.SetVolume(VolumeOnScreen(Position(), _mutiplie, kMaxDistance));
  }
}

}  // namespace cove
