/*
 * Turns a count of fragments into a level and a level into a bonus, and reads the figures and egg
 * machines from content. A figure's two lists run in parallel: a level counted along `lstFragment`
 * picks the entry of `lstValue`, so the checks in `Describe` are what keep that lookup in range.
 */
#include "state/data/epic_data.h"

#include <algorithm>
#include <numeric>

namespace cove {

int EpicData::MaxFragments() const { return std::accumulate(lstFragment.begin(), lstFragment.end(), 0); }

// Pays for the steps in order and stops at the first one that the rest cannot cover. With steps 5,
// 10 and 20, 17 fragments pay for 5 and 10, leave 2 and give level 2. Fragments beyond the last
// step change nothing.
int EpicData::LevelAt(int fragments) const {
  int level = 0;
  for (const int step : lstFragment) {
    if (fragments < step) break;
    fragments -= step;
    ++level;
  }
  return level;
}

int EpicData::BonusAt(int fragments) const {
  const int level = LevelAt(fragments);
  // Level 1 reads entry 0. Level 0 has no entry, so it gives 0, as does a figure whose lists are
  // empty.
  return level > 0 ? lstValue[static_cast<std::size_t>(level - 1)] : 0;
}

void EpicData::Describe(Fields& fields) {
  fields.Required("epicType", epicType);
  fields.Required("icon", icon);
  fields.Required("shadow", shadow);
  fields.Required("model", model);
  fields.Required("title", title);
  fields.Required("description", description);
  fields.Required("lstFragment", lstFragment);
  fields.Required("lstValue", lstValue);

  fields.Expect(lstValue.size() == lstFragment.size(), "each step needs one bonus");
  // A first step of 0 would give a figure level 1, and its bonus, before it owned a fragment.
  fields.Expect(std::ranges::all_of(lstFragment, [](int step) { return step > 0; }),
                "a step takes at least one fragment");
}

void EpicUpgradeData::Describe(Fields& fields) { fields.Required("lstEpicData", lstEpicData); }

void MachineData::Describe(Fields& fields) {
  fields.Required("price", AtLeast(0, price));
  fields.Required("EpicMachineType", EpicMachineType);
  fields.Required("NormalEpic", AtLeast(0, NormalEpic));
  fields.Required("SpecialEpic", AtLeast(0, SpecialEpic));
  fields.Required("CollectorEpic", AtLeast(0, CollectorEpic));
}

void EpicMachineData::Describe(Fields& fields) {
  fields.Required("lstMachineData", lstMachineData);
  fields("epicNormalSpr", epicNormalSpr);
  fields("epicSpecialSpr", epicSpecialSpr);
  fields("epicCollectorSpr", epicCollectorSpr);

  fields.Expect(lstMachineData.size() >= 2, "the shop needs the normal and the special machine");
}

}  // namespace cove
