#pragma once

#include "engine/scene/component.h"

namespace cove {

class Button;

/// Soon after the park starts, shows a device without a network a dialog whose one button quits the game.
class DialogCheckInternet final : public Component {
 public:
  Handle<Object> Dialog;
  Handle<Button> Ok;

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
};

}  // namespace cove
