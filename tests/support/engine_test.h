#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/machine/audio_output.h"
#include "engine/machine/input.h"
#include "engine/machine/stand_ins.h"
#include "engine/scene/world.h"

namespace cove {

/// An engine on stand-ins, whose content is the shipped prelude and libraries and whatever the test adds to `files`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  /// Starts the engine, or starts it again on the same save, with a scene "Test" of these objects (Lua, separated by
  /// commas). On return their creation hooks have run, and no frame has.
  void Start(std::string_view objects = "");
  /// The message with which such a scene stops the start; empty when it starts.
  std::string StartFault(std::string_view objects);

  void Frames(int count = 1);
  /// Runs frames for that many real seconds.
  void Wait(double seconds);

  // A finger on the screen. Each action takes one frame.
  void Press(Vec2 pixel);
  void MoveTo(Vec2 pixel);
  void Release();
  void Tap(Vec2 pixel);
  void Tap(std::string_view widget) { Tap(CenterOf(widget)); }
  static Vec2 CenterOf(std::string_view widget);

  /// The object at that path, or its component; their absence fails the test.
  static Object& Named(std::string_view path);
  template <class T>
  static T& Named(std::string_view path) {
    T* component = Named(path).Get<T>();
    if (component == nullptr) throw std::runtime_error(std::string(path) + " lacks the component");
    return *component;
  }

  MemorySave save;
  ScriptedDevice device;
  SilentOutput audio;
  ScriptedHttp http;
  NoAdverts adverts;
  /// Holds the engine's classes; a test adds the others it needs before `Start`.
  Registry registry;
  ContentFiles files;
  LogRecorder errors;
  float frameSeconds = 1.0F / 60;
  std::optional<Engine> engine;
};

}  // namespace cove
