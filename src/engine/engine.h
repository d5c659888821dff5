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
  /// Tells the components that the frames stop or go on again, and commits what they save. Repeats are ignored.
  void SetPaused(bool paused);
  /// Tells the components that the application ends, and commits what they save.
  void Quit();

 private:
  struct Services;
  std::unique_ptr<Services> _services;
  bool _paused = false;
};

/// Adds the engine's own components and assets.
void RegisterEngine(Registry& registry);

}  // namespace cove
