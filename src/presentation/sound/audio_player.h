#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace cove {

enum class SoundType { SFX, Music, AmbienceSound };
enum class PlayPosition { Global, ChildObject, ObjectPosition };

/// A source of sound in the scene, for events to start.
class AudioPlayer final : public Component {
 public:
  void Play() { AudioObject = Audio().Play(_audioID, Options()); }
  void PlayMusic() { AudioObject = Audio().PlayMusic(_audioID, Options()); }
  void PlayAmbienceSound() { AudioObject = Audio().PlayAmbience(_audioID, Options()); }

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

  /// The sound that it started last.
  SoundHandle AudioObject;

 private:
  PlayOptions Options() const;

  SoundId _audioID;
  SoundType _soundType = SoundType::SFX;
  PlayPosition _position = PlayPosition::Global;
  float _volume = 1;
  float _delay = 0;
  float _startTime = 0;
};

/// Keeps the sound of the `AudioPlayer` beside it the louder, the nearer it is to the middle of the screen.
class AdjustVolumeWithCameraDistance final : public Component {
 public:
  void Describe(Fields& fields) override { fields("mutiplie", _mutiplie); }

 private:
  void OnFirstRun() override { _playAudio = Get<AudioPlayer>(); }
  void OnFrame() override;

  Handle<AudioPlayer> _playAudio;
  float _mutiplie = 100;
};

}  // namespace cove
