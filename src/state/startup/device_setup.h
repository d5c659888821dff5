#pragma once

#include "engine/scene/component.h"

namespace cove {

/// Caps the frame rate at the stored setting, which the first start chooses from the size of the device's memory.
class TargetFps final : public Component {
 private:
  void OnCreate() override;
};

/// Keeps the screen on for as long as the game runs.
class AntiScreenSleep final : public Component {
 private:
  void OnFirstRun() override;
};

}  // namespace cove
