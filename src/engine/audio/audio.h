#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/core/string_map.h"

namespace cove {

class AudioOutput;
class Content;
class Field;
class Object;
class Sound;
struct VoiceLevels;

/// An editor field that names a sound; the start fails when there is no such sound.
struct SoundId {
  operator std::string_view() const { return text; }

  std::string text;
};
void Read(const Field& field, SoundId& out);

struct PlayOptions {
  /// Capped at `AudioToolkit::kMaxVolume`.
  float volume = 1;
  /// Real seconds before it starts.
  float delay = 0;
  /// Seconds into the sound.
  float startTime = 0;
  /// Where it is in the world, which decides from which side it is heard. How loud it is stays the caller's choice.
  std::optional<Vec3> position;
  /// It follows this object, and ends with it.
  Object* attachedTo = nullptr;
};

/// One playing of a sound. Every operation does nothing on one that is empty or over.
class SoundHandle {
 public:
  SoundHandle() = default;

  /// Also while it waits for its delay.
  bool IsPlaying() const;
  float Volume() const;
  void SetVolume(float volume) const;
  /// Nothing for a sound without a position.
  std::optional<Vec3> Position() const;
  void Stop() const;

 private:
  friend class AudioToolkit;
  explicit SoundHandle(int voice) : _voice(voice) {}

  int _voice = 0;
};

/// Plays the content's sounds by id. What is playing is worked out from the real-time clock, so the game behaves the
/// same without a sound device.
class AudioToolkit : public Service<AudioToolkit> {
 public:
  static constexpr float kMaxVolume = 1;

  AudioToolkit(Content& content, AudioOutput& output);
  ~AudioToolkit();

  /// When as many copies are playing as the sound allows, the quietest gives way, which may be the new one.
  SoundHandle Play(std::string_view id, const PlayOptions& options = {});
  /// Replaces the music that is playing, and outlives scene loads.
  SoundHandle PlayMusic(std::string_view id, const PlayOptions& options = {});
  /// Replaces the ambience that is playing.
  SoundHandle PlayAmbience(std::string_view id, const PlayOptions& options = {});

  bool Has(std::string_view id) const { return _sounds.contains(id); }
  bool IsPlaying(std::string_view id) const;
  /// How often it was asked for since the start, heard or not.
  int PlayCount(std::string_view id) const;

  void SetCategoryVolume(std::string_view category, float volume);
  float CategoryVolume(std::string_view category) const;
  /// Silences all but the music.
  void MuteEffects(bool muted) { _effectsMuted = muted; }

  // What the engine calls.
  /// Tells the output what the frame has changed, so a sound that is started and muted in one frame is never heard.
  void Step();
  void SetPaused(bool paused);
  /// Ends the loops of the scene that has gone; its short sounds ring out.
  void LeaveScene();

 private:
  friend class SoundHandle;
  enum class Role { Effect, Music, Ambience };
  struct Voice;

  SoundHandle Begin(std::string_view id, Role role, const PlayOptions& options);
  /// False when `newcomer` is the one to give way.
  bool MakeRoomFor(const Voice& newcomer);
  Voice* FindVoice(int id);
  VoiceLevels LevelsOf(const Voice& voice) const;
  void Feed(Voice& voice);
  template <class Predicate>
  void StopVoices(Predicate shouldStop);

  AudioOutput& _output;
  StringMap<const Sound*> _sounds;
  StringMap<int> _playCounts;
  StringMap<float> _categoryVolumes;
  /// Oldest first.
  std::vector<Voice> _voices;
  int _lastVoice = 0;
  bool _effectsMuted = false;
};

inline AudioToolkit& Audio() { return AudioToolkit::Current(); }

}  // namespace cove
