#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace cove {

/// Puts speech bubbles over the park. The text of a key holds variants, each after a "-", of which one is said.
class BubbleTextManager final : public Component {
 public:
  static inline Handle<BubbleTextManager> instance;

  /// A random variant, untrimmed; nothing when the key has none.
  static std::optional<std::string> ConvertText(std::string_view key);
  /// How long a line stays.
  static float TimeToRead(std::string_view text);

  void PrepareData(Object* target, std::string_view key) const;
  /// The same, but without counting the blanks round the line. Gives how long it stays; nothing when there is none.
  std::optional<float> Say(Object* target, std::string_view key) const;
  void ActiveBubbleText(std::string_view text, Object* target, float timeDelay) const;

  void AngryBubbleTicketEntrance(Object* target) const { PrepareData(target, _keyOfAngyTicketEntrance); }
  void AngryNoSlotToPlay(Object* target) const;
  void HappyBubbleAfterPlay(Object* target) const { PrepareData(target, _keyOfHappyAfterPlay); }
  void BubbleTextWC(Object* target) const { PrepareData(target, _keyOfWC); }
  void BubbleVip(Object* target) const { PrepareData(target, _keyOfVip); }
  void ActiveDinoBubble(Object* target) const { PrepareData(target, _keyOfDino); }
  void ChickManBubbleText(Object* target) const { PrepareData(target, _keyOfChickman); }
  void ActiveBubbleTextFishStore(Object* target) const { PrepareData(target, _keyOfFishStore); }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  TextKey _keyOfAngyTicketEntrance;
  TextKey _keyOfAngyNoSlotToPlay;
  TextKey _keyOfHappyAfterPlay;
  TextKey _keyOfWC;
  TextKey _keyOfVip;
  TextKey _keyOfChickman;
  TextKey _keyOfFishStore;
  TextKey _keyOfDino = "Dino";
};

}  // namespace cove
