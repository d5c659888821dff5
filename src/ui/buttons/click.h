#pragma once

#include "engine/core/signal.h"

namespace cove {

class Button;

/// The sound of the screens' buttons.
void PlayClick();
/// A tap on the button clicks, and then acts.
Subscription OnClick(Button& button, Owner owner, Callback action);

}  // namespace cove
