-- The egg machines: their price in gold, and the fragments they hand out of each rarity. The display's badge for the
-- shop lights at 120 gold.
local rarities = require "lib.rarities"

return EpicMachineData {
  epicNormalSpr = rarities.NORMAL.fragment,
  epicSpecialSpr = rarities.SPECIAL.fragment,
  epicCollectorSpr = rarities.COLLECTOR.fragment,
  lstMachineData = {
    { EpicMachineType = "NORMAL_MACHINE", price = 120, NormalEpic = 12, SpecialEpic = 4, CollectorEpic = 1 },
    { EpicMachineType = "SPECIAL_MACHINE", price = 400, NormalEpic = 36, SpecialEpic = 18, CollectorEpic = 8 },
  },
}
