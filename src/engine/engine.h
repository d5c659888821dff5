#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/content.h"
#include "engine/machine/machine.h"

namespace cove {

class Registry;

struct EngineOptions {
  std::uint64_t seed = 1;
  /// Lets the content place its development aids.
  bool development = false;
  /// Where to ask for the date in place of the address that the content names; empty to keep that.
  std::string dateAddress;
};

/// The options of the running engine.
class LaunchOptions : public EngineOptions, public Service<LaunchOptions> {
 public:
  explicit LaunchOptions(const EngineOptions& options) : EngineOptions(options) {}
};

/// Owns every service and runs the frame. One exists at a time.
class Engine {
 public:
  /// Loads and checks the content; throws `ContentError`. The machine and the registry outlive the engine.
  Engine(const Machine& machine, const Registry& registry, ContentFiles files, const EngineOptions& options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Everything in a frame but drawing.
  void RunFrame(float realSeconds);
  /// The frames stop or go on again. Repeats are ignored.
  void SetPaused(bool paused);
  /// The window loses or regains the focus; the frames go on without it. Repeats are ignored.
  void SetFocused(bool focused);
  /// Tells the components that the application ends, and commits what they save.
  void Quit();

 private:
  struct Services;

  /// A pause and a loss of focus are one absence to the components: they hear when it begins and when it ends, and
  /// what they save then is committed.
  void AnnounceAbsence();

  std::unique_ptr<Services> _services;
  bool _paused = false;
  bool _focused = true;
  bool _isAway = false;
};

/// Adds the engine's own components and assets.
void RegisterEngine(Registry& registry);

}  // namespace cove
