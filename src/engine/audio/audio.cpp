/*
 * Keeps a list of voices, one for each playing of a sound, and passes their changes on to the
 * audio output. The Play methods meet in Begin, which only adds a voice; Step later drops the
 * finished ones and has Feed start or adjust the rest. A SoundHandle holds just a voice's id and
 * looks it up at each call, so it may outlive the voice. Whether a voice is over is decided by the
 * clock and its attached object, not by the output.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/machine/audio_output.h"
#include "engine/scene/object.h"

namespace cove {
namespace {

/// Also sound for the infinite or undefined result of a division by zero.
float Capped(float volume) { return std::isnan(volume) ? 0 : std::clamp(volume, 0.0F, AudioToolkit::kMaxVolume); }

// Negative is left and positive right of the camera: 10 units to the right give 0.2, and from 25
// units on it stays at 0.5. Without a camera the sound is centred.
float PanAt(Vec3 position) {
  constexpr float kWidestPan = 0.5F;
  constexpr float kUnitsToWidestPan = 25;
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return 0;
  const float toTheRight = glm::dot(position - camera->Position(), camera->GetObject().Rotation() * kRight);
  return kWidestPan * std::clamp(toTheRight / kUnitsToWidestPan, -1.0F, 1.0F);
}

}  // namespace

struct AudioToolkit::Voice {
  // Starting inside the sound shortens it: 3 seconds begun at time 10 with a startTime of 1 run
  // out at 12. Loops never do.
  bool HasRungOut() const {
    return !sound->score->Loops() && Time().RealNow() >= beginsAt + sound->seconds - startTime;
  }
  // An empty optional means the voice was never attached; a set one whose handle has turned false
  // means its object is gone.
  bool HasLostItsObject() const { return attachedTo && !*attachedTo; }
  bool IsPlaying() const { return !HasRungOut() && !HasLostItsObject(); }
  std::optional<Vec3> Position() const { return attachedTo && *attachedTo ? (*attachedTo)->Position() : position; }

  int id;
  const Sound* sound;
  Role role;
  float volume;
  double beginsAt;
  float startTime;
  std::optional<Vec3> position;
  std::optional<Handle<Object>> attachedTo;
  /// What the output was last told; nothing until it has started the voice.
  std::optional<VoiceLevels> levels;
};

// Looks the name up in the running toolkit, which must therefore exist before such a field is
// read.
void Read(const Field& field, SoundId& out) {
  out.text = field.Text();
  if (!Audio().Has(out.text)) field.Fail(fmt::format("there is no sound \"{}\"", out.text));
}

bool SoundHandle::IsPlaying() const { return Audio().FindVoice(_voice) != nullptr; }

float SoundHandle::Volume() const {
  const auto* voice = Audio().FindVoice(_voice);
  return voice != nullptr ? voice->volume : 0;
}

void SoundHandle::SetVolume(float volume) const {
  if (auto* voice = Audio().FindVoice(_voice)) voice->volume = Capped(volume);
}

std::optional<Vec3> SoundHandle::Position() const {
  const auto* voice = Audio().FindVoice(_voice);
  return voice != nullptr ? voice->Position() : std::nullopt;
}

// Erasing shifts the remaining voices, so pointers into `_voices` must not be used after this. The
// output is told even of voices still waiting for their delay.
template <class Predicate>
void AudioToolkit::StopVoices(Predicate shouldStop) {
  std::erase_if(_voices, [&](const Voice& voice) {
    if (!shouldStop(voice)) return false;
    _output.Stop(voice.id);
    return true;
  });
}

void SoundHandle::Stop() const {
  Audio().StopVoices([this](const auto& voice) { return voice.id == _voice; });
}

AudioToolkit::AudioToolkit(Content& content, AudioOutput& output) : _output(output) {
  for (const Sound* sound : Sound::AllIn(content)) {
    _sounds[sound->id] = sound;
    _output.Prepare(sound->score);
  }
}

AudioToolkit::~AudioToolkit() {
  StopVoices([](const Voice&) { return true; });
}

SoundHandle AudioToolkit::Play(std::string_view id, const PlayOptions& options) {
  return Begin(id, Role::Effect, options);
}

SoundHandle AudioToolkit::PlayMusic(std::string_view id, const PlayOptions& options) {
  return Begin(id, Role::Music, options);
}

SoundHandle AudioToolkit::PlayAmbience(std::string_view id, const PlayOptions& options) {
  return Begin(id, Role::Ambience, options);
}

SoundHandle AudioToolkit::Begin(std::string_view id, Role role, const PlayOptions& options) {
  // Counted before the lookup, so PlayCount includes unknown ids, and the warning below comes only
  // once for each id.
  const int timesAsked = ++_playCounts[std::string(id)];
  const auto found = _sounds.find(id);
  if (found == _sounds.end()) {
    if (timesAsked == 1) LogWarning("There is no sound \"{}\"", id);
    return {};
  }
  // Ids start at 1, so the 0 of an empty handle matches no voice.
  Voice voice{.id = ++_lastVoice,
              .sound = found->second,
              .role = role,
              .volume = Capped(options.volume),
              .beginsAt = Time().RealNow() + std::max(options.delay, 0.0F),
              .startTime = std::max(options.startTime, 0.0F),
              .position = options.position};
  if (options.attachedTo != nullptr) voice.attachedTo = options.attachedTo;
  // The old music or ambience goes before room is made, so a track that is started again does not
  // compete with its own earlier copy.
  if (role != Role::Effect) StopVoices([role](const Voice& other) { return other.role == role; });
  if (!MakeRoomFor(voice)) return {};
  _voices.push_back(voice);
  return SoundHandle(voice.id);
}

// With two copies allowed and playing at 0.8 and 0.5, a newcomer at 0.5 replaces the quieter one
// and one at 0.4 is refused. Among equally quiet copies the oldest gives way.
bool AudioToolkit::MakeRoomFor(const Voice& newcomer) {
  int copies = 0;
  const Voice* quietest = nullptr;
  for (const Voice& voice : _voices) {
    if (voice.sound != newcomer.sound || !voice.IsPlaying()) continue;
    ++copies;
    if (quietest == nullptr || voice.volume < quietest->volume) quietest = &voice;
  }
  if (quietest == nullptr || copies < newcomer.sound->mostCopies) return true;
  if (newcomer.volume < quietest->volume) return false;
  SoundHandle(quietest->id).Stop();
  return true;
}

// A voice that is over counts as missing even before Step removes it. The pointer holds only until
// `_voices` changes.
AudioToolkit::Voice* AudioToolkit::FindVoice(int id) {
  const auto found = std::ranges::find(_voices, id, &Voice::id);
  return found != _voices.end() && found->IsPlaying() ? &*found : nullptr;
}

bool AudioToolkit::IsPlaying(std::string_view id) const {
  return std::ranges::any_of(_voices, [id](const Voice& voice) { return voice.sound->id == id && voice.IsPlaying(); });
}

int AudioToolkit::PlayCount(std::string_view id) const {
  const auto found = _playCounts.find(id);
  return found != _playCounts.end() ? found->second : 0;
}

void AudioToolkit::SetCategoryVolume(std::string_view category, float volume) {
  _categoryVolumes[std::string(category)] = Capped(volume);
}

float AudioToolkit::CategoryVolume(std::string_view category) const {
  const auto found = _categoryVolumes.find(category);
  return found != _categoryVolumes.end() ? found->second : kMaxVolume;
}

// A muted voice gets volume 0 but keeps running, so after unmuting it is heard from where it has
// got to.
VoiceLevels AudioToolkit::LevelsOf(const Voice& voice) const {
  if (_effectsMuted && voice.role != Role::Music) return {.volume = 0};
  const std::optional<Vec3> position = voice.Position();
  return {voice.volume * CategoryVolume(voice.sound->category), position ? PanAt(*position) : 0};
}

void AudioToolkit::Feed(Voice& voice) {
  if (Time().RealNow() < voice.beginsAt) return;
  const VoiceLevels levels = LevelsOf(voice);
  if (!voice.levels) {
    // When the output does not start the voice, its levels stay empty, and the next Step tries
    // again.
    if (!_output.Start(voice.id, *voice.sound->score, voice.startTime, levels)) return;
  } else if (levels != *voice.levels) {
    _output.SetLevels(voice.id, levels);
  }
  voice.levels = levels;
}

// Finished voices leave before the feeding, so none of them is started late. Those that lost their
// object go first, because they must be cut off at the output.
void AudioToolkit::Step() {
  StopVoices([](const Voice& voice) { return voice.HasLostItsObject(); });
  // The output runs a little behind the clock, so a sound that has rung out is left to end by itself.
  std::erase_if(_voices, [](const Voice& voice) { return voice.HasRungOut(); });
  for (Voice& voice : _voices) Feed(voice);
}

void AudioToolkit::SetPaused(bool paused) { _output.SetPaused(paused); }

void AudioToolkit::LeaveScene() {
  StopVoices([](const Voice& voice) { return voice.role != Role::Music && voice.sound->score->Loops(); });
}

}  // namespace cove
