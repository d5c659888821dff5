#pragma once

#include <string_view>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

class ParticleSystem;

/// A little story that the people of the park act out when the player taps, and that pays once through the
/// `SendEventBase` on its object. Taps are ignored until it is over.
class TapScene : public Component {
 public:
  bool IsPlaying() const { return _story.IsRunning(); }

 protected:
  /// Starts `Story` unless it is running, with the sign hidden for as long as it does.
  void Begin();
  /// Sends the event that pays.
  void Reward() const;
  void PlayEffect() const;
  /// Both of the above, with the reward's sound.
  void Celebrate() const;

  /// Invites the tap; optional.
  Handle<Object> _sign;
  /// Optional.
  Handle<ParticleSystem> _effect;

 private:
  virtual Routine Story() = 0;
  Routine StoryWithoutSign();

  RoutineHandle _story;
};

}  // namespace cove
