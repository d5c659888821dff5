/*
 * Turns the outcome of a visit into a speech bubble or a plain emotion by drawing against
 * percentages. The managers that display them are looked up on the first run, and where one is
 * absent its part is silently skipped. GuestManager calls in here after it has sent the guest on
 * its way.
 */
#include "park/movers/guest_manager_bubble_text.h"

#include "engine/scene/world.h"
#include "park/movers/guest.h"
#include "presentation/bubbles/bubble_text_manager.h"
#include "presentation/bubbles/emotion_manager.h"
#include "presentation/bubbles/speakers.h"
#include "state/game_data_manager.h"
#include "state/util.h"

namespace cove {

void GuestManagerBubbleText::Describe(Fields& fields) {
  fields("percentageOfBubbleAngryTicketEntrance", percentageOfBubbleAngryTicketEntrance);
  fields("percentageOfBubbleAngryNoSlotPlay", percentageOfBubbleAngryNoSlotPlay);
  fields("percentageOfBubbleHappyAfterPlay", percentageOfBubbleHappyAfterPlay);
  fields("percentageOfBubbleBuildNewGame", percentageOfBubbleBuildNewGame);
}

void GuestManagerBubbleText::OnFirstRun() {
  _bubbleTextManager = FindByType<BubbleTextManager>();
  _emotionManager = FindByType<EmotionManager>();
  _buildNewGame = FindByType<BubbleTextBuildNewGame>();
  const auto islands = static_cast<float>(GameDataManager::currentAmountIsland.Get());
  // Taken off once, from the island count at this moment: with 3 islands, 20 percent becomes 17.
  // Islands gained later do not change it here.
  percentageOfBubbleAngryTicketEntrance -= islands;
  percentageOfBubbleAngryNoSlotPlay -= islands;
}

void GuestManagerBubbleText::ShowEmotionAngryTicketEntrance(const Guest& guest) const {
  if (!Util::IsCanOccurWithPercentage(percentageOfBubbleAngryTicketEntrance)) {
    ShowEmotion(guest, EmotionType::Angry);
  } else if (_bubbleTextManager) {
    _bubbleTextManager->AngryBubbleTicketEntrance(guest.BubblePos());
  }
}

void GuestManagerBubbleText::ShowEmotionAngryNoSlotToPlay(const Guest& guest) const {
  // Two draws in a row. At 17 and 20 percent, 83 guests in 100 only look angry, about 3 wish for a
  // new attraction and about 14 complain of the lack of room.
  if (!Util::IsCanOccurWithPercentage(percentageOfBubbleAngryNoSlotPlay)) {
    ShowEmotion(guest, EmotionType::Angry);
  } else if (!CanShowBubbleBuildNewGame(guest) && _bubbleTextManager) {
    _bubbleTextManager->AngryNoSlotToPlay(guest.BubblePos());
  }
}

void GuestManagerBubbleText::ShowBubbleHappyAfterPlay(const Guest& guest) const {
  // The wish for a new attraction takes the place of the happy bubble, so at 20 percent each about
  // 16 guests in 100 show the latter.
  if (!Util::IsCanOccurWithPercentage(percentageOfBubbleHappyAfterPlay) || CanShowBubbleBuildNewGame(guest)) return;
  if (_bubbleTextManager) _bubbleTextManager->HappyBubbleAfterPlay(guest.BubblePos());
}

void GuestManagerBubbleText::ShowEmotionHappyAfterPlay(const Guest& guest) const {
  ShowEmotion(guest, EmotionType::Happy);
}

bool GuestManagerBubbleText::CanShowBubbleBuildNewGame(const Guest& guest) const {
  // Each call draws anew and may show the bubble, so it is no mere query. True means that chance
  // chose the wish, even when there is nothing to show it, and the caller then stays silent.
  if (!Util::IsCanOccurWithPercentage(percentageOfBubbleBuildNewGame)) return false;
  if (_buildNewGame) _buildNewGame->ActiveBubblBuildNewGame(guest.BubblePos());
  return true;
}

void GuestManagerBubbleText::ShowEmotion(const Guest& guest, EmotionType emotion) const {
  if (_emotionManager) _emotionManager->ShowEmotion(&guest.GetObject(), emotion);
}

}  // namespace cove
