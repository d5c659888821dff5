#pragma once

#include "engine/scene/component.h"

namespace cove {

class BubbleTextBuildNewGame;
class BubbleTextManager;
class EmotionManager;
class Guest;
enum class EmotionType;

/// Decides by chance whether a guest says how it feels or only shows it.
class GuestManagerBubbleText final : public Component {
 public:
  // In percent. The two angry ones fall by one for each island.
  float percentageOfBubbleAngryTicketEntrance = 20;
  float percentageOfBubbleAngryNoSlotPlay = 20;
  float percentageOfBubbleHappyAfterPlay = 20;
  float percentageOfBubbleBuildNewGame = 20;

  void ShowEmotionAngryTicketEntrance(const Guest& guest) const;
  void ShowEmotionAngryNoSlotToPlay(const Guest& guest) const;
  void ShowBubbleHappyAfterPlay(const Guest& guest) const;
  void ShowEmotionHappyAfterPlay(const Guest& guest) const;
  /// Has the guest wish for a new attraction, if chance wants it.
  bool CanShowBubbleBuildNewGame(const Guest& guest) const;

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  void ShowEmotion(const Guest& guest, EmotionType emotion) const;

  Handle<BubbleTextManager> _bubbleTextManager;
  Handle<EmotionManager> _emotionManager;
  Handle<BubbleTextBuildNewGame> _buildNewGame;
};

}  // namespace cove
