/*
 * Chooses text keys for the park's speakers and passes them to the shared `BubbleTextManager`,
 * which does the rest. Only `TriggerBubbleText` keeps state, to hold back presses while its line
 * is showing.
 */
#include "presentation/bubbles/speakers.h"

#include "engine/core/routine.h"
#include "presentation/bubbles/bubble_text_manager.h"
#include "state/game_data_manager.h"

namespace cove {

void BubbleTextBuildNewGame::ActiveBubblBuildNewGame(Object* target) const {
  const int island = GameDataManager::currentAmountIsland;
  // The list must reach the island's own index even when key 0 is the one used: island 1 needs two
  // keys.
  if (!BubbleTextManager::instance || std::ssize(_keys) <= island) return;
  const bool wantsSecondRide = island == 1 && !GameDataManager::IsGameBuilded(ConstructionType::GROUND_FERRIS);
  // On island 1 the key is 0 until the Ferris wheel is built and 1 afterwards; island 2 uses key
  // 2.
  BubbleTextManager::instance->PrepareData(target, _keys[wantsSecondRide ? 0 : island]);
}

void BubbleTextContent::ActiveBubbleText(std::string_view key, Object* bubblePos) const {
  if (BubbleTextManager::instance) BubbleTextManager::instance->Say(bubblePos, key);
}

void TriggerBubbleText::Describe(Fields& fields) {
  fields.Required("key", _key);
  fields.Required("target", _target);
}

void TriggerBubbleText::OnPointerDown(const PointerEvent& /*event*/) {
  if (_isShowing || !BubbleTextManager::instance) return;
  // A key without a line leaves the flag clear, so the next press tries again.
  if (const std::optional<float> seconds = BubbleTextManager::instance->Say(_target, _key)) {
    _isShowing = true;
    After(this, Seconds{*seconds}, [this] { _isShowing = false; });
  }
}

void BubbleTextChickenman::ActiveBubbleText(Object* target) const {
  if (BubbleTextManager::instance) BubbleTextManager::instance->ChickManBubbleText(target);
}

void BubbleTextFishStore::ActiveBubbleText(Object* target) const {
  if (BubbleTextManager::instance) BubbleTextManager::instance->ActiveBubbleTextFishStore(target);
}

}  // namespace cove
