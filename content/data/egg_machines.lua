-- The egg machines: their price in gold, and the fragments they hand out of each rarity. The display's badge for the
-- shop lights at 120 gold. The normal machine's popup has no line for collector fragments, so it hands out none.
local rarities = require "lib.rarities"

return EpicMachineData {
  epicNormalSpr = rarities.NORMAL.fragment,
  epicSpecialSpr = rarities.SPECIAL.fragment,
  epicCollectorSpr = rarities.COLLECTOR.fragment,
  lstMachineData = {
    { EpicMachineType = "NORMAL_MACHINE", price = 120, NormalEpic = 12, SpecialEpic = 4, CollectorEpic = 0 },
    { EpicMachineType = "SPECIAL_MACHINE", price = 400, NormalEpic = 36, SpecialEpic = 18, CollectorEpic = 8 },
  },
}
