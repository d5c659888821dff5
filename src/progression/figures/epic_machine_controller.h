#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "state/data/epic_data.h"

namespace cove {

class EpicUpgradeInfoPopup;
class EpicUpgradeUI;
class MachineAnim;

/// Hands out a machine's budgets of fragments, egg by egg.
///
/// What has been paid for is never lost. The budgets that are still owed are kept in the store, and a sequence that is
/// cut short, even by the end of the application, gives the rest without the show. A rarity whose figures are all
/// complete hands its budget on to the nearest one of the machine's that is not, the commoner first; only when none is
/// left is the rest dropped, and a machine with nothing left cannot be bought.
class EpicMachineController final : public Component {
 public:
  using Pool = std::vector<Handle<EpicUpgradeUI>>;

  static inline Handle<EpicMachineController> Instance;

  /// Sorts the incomplete figures into the pools of their rarities. A running machine keeps its budgets.
  void CalculatorListForRandomEpic();
  /// Takes the machine's budgets, and hatches the first egg.
  void SetDataMachineEpic(const MachineData& machine);
  /// Hatches the next egg, or ends the sequence.
  void StartRandomEpicAndOpenNextEpic();
  /// Whether any figure of a rarity that the machine hands out is still incomplete.
  bool HasFiguresFor(const MachineData& machine) const;
  /// A random one of those in the pool that are still incomplete. The pool must hold one.
  static EpicUpgradeUI& GetEpicForRandom(const Pool& pool);
  static void ShowDetailEpicWithAnim(EpicUpgradeUI& tile, int fragmentOrigin, int fragmentPlus);

  /// The present egg's fragments have been added to its figure, and are owed no longer.
  void OnEggStored();
  /// Ends a running sequence by adding all that is owed to the figures at once.
  void HandOutTheRest();

 private:
  struct Rarity {
    FigureType type{};
    Pool pool;
    int budget = 0;
    /// The running machine has fragments of this rarity; only those can take over another's budget.
    bool isHandedOut = false;

    bool HasRoom() const;
  };
  struct Egg {
    Handle<EpicUpgradeUI> tile;
    int fragments = 0;
  };

  void OnCreate() override { Instance = this; }
  void OnFirstRun() override;

  /// Empty when no rarity has both a budget and a figure.
  std::optional<Egg> Draw();
  /// Gives the budget of each rarity that has no figure left on to one that has.
  void HandOnBudgets();
  void EndSequence();
  void StoreBudgets() const;
  void SettleLastSession();

  Handle<EpicUpgradeInfoPopup> _epicUpgradeInfoPopup;
  Handle<MachineAnim> _machineAnim;
  /// In the order in which they are handed out.
  std::array<Rarity, 3> _rarities{{{FigureType::NORMAL, {}}, {FigureType::SPECIAL, {}}, {FigureType::COLLECTOR, {}}}};
  /// Drawn, and not stored yet.
  std::optional<Egg> _egg;
};

}  // namespace cove
