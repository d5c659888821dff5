#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/prefab.h"
#include "engine/text/localization.h"
#include "engine/widgets/sprite.h"
#include "state/kinds.h"

namespace cove {

/// A figure's rarity.
enum class FigureType { NORMAL, SPECIAL, COLLECTOR };
/// A figure hatches from the egg with its rarity's number.
enum class EggType { NORMAL, SPECIAL, COLLECTOR };
enum class EpicMachineType { NORMAL_MACHINE, SPECIAL_MACHINE };

/// One collectible figure.
struct EpicData {
  EpicType epicType{};
  /// Shown once it owns a fragment.
  Sprite icon;
  /// Shown until then.
  Sprite shadow;
  /// Its object's name identifies the pet in the park.
  Prefab model;
  TextKey title;
  TextKey description;
  /// The fragments that each step to the next level takes.
  std::vector<int> lstFragment;
  /// The bonus in percent at each level from 1.
  std::vector<int> lstValue;

  int MaxFragments() const;
  /// The number of steps that so many fragments cover.
  int LevelAt(int fragments) const;
  int BonusAt(int fragments) const;
  friend bool operator==(const EpicData&, const EpicData&) = default;
  void Describe(Fields& fields);
};

/// The park-wide figures.
struct EpicUpgradeData final : Asset {
  std::vector<EpicData> lstEpicData;

  void Describe(Fields& fields) override;
};

/// An egg machine: its price in gold, and the fragments it hands out of each rarity.
struct MachineData {
  int price = 0;
  cove::EpicMachineType EpicMachineType{};
  int NormalEpic = 0;
  int SpecialEpic = 0;
  int CollectorEpic = 0;

  void Describe(Fields& fields);
};

struct EpicMachineData final : Asset {
  /// The normal machine, then the special one.
  std::vector<MachineData> lstMachineData;
  Sprite epicNormalSpr;
  Sprite epicSpecialSpr;
  Sprite epicCollectorSpr;

  void Describe(Fields& fields) override;
};

}  // namespace cove
