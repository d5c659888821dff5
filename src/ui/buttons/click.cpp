/*
 * Gives buttons their click sound: the handler that `OnClick` subscribes plays it first and then
 * runs the action.
 */
#include "ui/buttons/click.h"

#include "engine/widgets/button.h"
#include "presentation/sound/audio_manager.h"

namespace cove {

void PlayClick() { AudioManager::PlayAudioSound("ui click"); }

Subscription OnClick(Button& button, Owner owner, Callback action) {
  return button.Clicked().Subscribe(owner, [action = std::move(action)] {
    PlayClick();
    action();
  });
}

}  // namespace cove
