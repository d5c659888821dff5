-- The collectible figures, by the ids of data/lib/figures.lua.
local figures = {}
for _, family in ipairs { "park", "fairground", "showground", "wilds" } do
  figures = with(figures, require("models.figures.lib." .. family))
end
return figures
