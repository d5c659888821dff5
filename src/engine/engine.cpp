/*
 * Builds the services, steps them in a fixed order each frame, and turns pauses, focus changes and
 * quitting into announcements to the world followed by commits of the store.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/machine/input.h"
#include "engine/machine/store.h"
#include "engine/motion/tween.h"
#include "engine/pointer/pointer_router.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "engine/widgets/sprite.h"

namespace cove {

/// Each may use those above it for as long as it lives.
struct Engine::Services {
  Services(const Machine& host, const Registry& registry, ContentFiles files, const EngineOptions& options)
      : launchOptions(options),
        machine(host),
        random(options.seed),
        store(host.save),
        content(std::move(files), registry, options.development) {}

  // Members are constructed in this order, whatever the initialiser list says, and destroyed in
  // reverse, so the world goes first.
  LaunchOptions launchOptions;
  HostMachine machine;
  Clock clock;
  GameRandom random;
  KeyValueStore store;
  InputState input;
  Content content;
  Localization localization;
  Fonts fonts;
  SpriteLibrary sprites;
  PointerRouter pointer;
  AudioToolkit audio{content, machine.audio};
  MessageBus bus;
  Tweener tweener;
  Scheduler scheduler;
  World world;
};

Engine::Engine(const Machine& machine, const Registry& registry, ContentFiles files, const EngineOptions& options)
    : _services(std::make_unique<Services>(machine, registry, std::move(files), options)) {
  // If a check throws, the destructor of Engine does not run and the world is not closed; the
  // services are still freed.
  _services->localization.Check();
  _services->content.Check();
}

Engine::~Engine() {
  // After a frame that broke off, a destruction hook may well meet the same fault.
  try {
    // An exception that left a destructor would end the program, so it is logged instead.
    _services->world.Close();
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
  }
}

void Engine::RunFrame(float realSeconds) {
  Services& services = *_services;
  World& world = services.world;

  services.clock.Advance(realSeconds);
  services.input.Step();
  services.pointer.Step();
  services.bus.Step();
  world.RunFirstHooks();
  world.RunPhase(Phase::Rules);
  services.scheduler.RunDue();
  // Tweens step between the rules and the remaining phases, so that those phases work with this
  // frame's values.
  services.tweener.Step(services.clock.Delta());
  for (const Phase phase : {Phase::Followers, Phase::Animators, Phase::Constraints, Phase::Particles}) {
    world.RunPhase(phase);
  }
  services.scheduler.RunEndOfFrame();
  const bool destroyed = world.DestroyMarked();
  services.store.Commit(services.clock.RealNow());
  if (world.IsLoadingScene()) services.audio.LeaveScene();
  // The load must stand to the left: with destroyed first, a true value would short-circuit the
  // condition and skip it.
  if (world.LoadRequestedScene() || destroyed) services.scheduler.DropOrphans();
  services.audio.Step();
}

void Engine::SetPaused(bool paused) {
  if (paused == std::exchange(_paused, paused)) return;
  _services->audio.SetPaused(paused);
  AnnounceAbsence();
}

void Engine::SetFocused(bool focused) {
  if (focused == std::exchange(_focused, focused)) return;
  AnnounceAbsence();
}

void Engine::AnnounceAbsence() {
  // Pausing while unfocused announces nothing new, and neither does resuming before the focus is
  // back; only when both are restored does the absence end.
  const bool away = _paused || !_focused;
  if (away == std::exchange(_isAway, away)) return;
  // The announcement comes first, so that what components save in response is part of the commit.
  _services->world.AnnouncePause(away);
  _services->store.CommitNow();
}

void Engine::Quit() {
  _services->world.AnnounceQuit();
  _services->store.Flush();
  _services->store.CommitNow();
}

}  // namespace cove
