-- The figures whose bonus holds for the whole park. They are listed, with the attractions' own, in lib/figures.lua.
local figures = require "data.lib.figures"

return EpicUpgradeData { lstEpicData = each(figures.park, figures.record) }
