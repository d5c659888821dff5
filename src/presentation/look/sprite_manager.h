#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/widgets/sprite.h"

namespace cove {

/// The pictures and templates that several screens share. The first one lasts as long as the application.
class SpriteManager final : public Component {
 public:
  static inline Handle<SpriteManager> Instance;

  void Describe(Fields& fields) override;

  /// The backgrounds of a build card, by its state.
  std::vector<Sprite> lstNewGameUiBg;
  /// By attraction.
  std::vector<Sprite> lstIconNewGameUi;
  /// For a quest whose target is reached, then for an open one.
  std::vector<Sprite> lstQuestIcon;
  /// Money, then gold.
  std::vector<Sprite> lstIconRewardQuest;
  Sprite musicOn;
  Sprite musicOff;
  Sprite soundOn;
  Sprite soundOff;
  Sprite gameBuildIcon;
  Sprite starGray;
  Sprite starYellow;
  Sprite x2Profit;
  Sprite x2ProfitEnable;
  Prefab eggNormal;
  Prefab eggSpecial;
  Prefab eggCollector;
  /// The burst of an egg.
  Prefab explosion;
  Sprite EggNormalMachine;
  Sprite EggSpecialMachine;
  /// By language.
  std::vector<Sprite> lstFlag;

 private:
  void OnCreate() override;
};

}  // namespace cove
