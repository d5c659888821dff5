-- The plants and rocks on all the ground that nothing else has taken, so this comes after the places and the paths.
local ground = require "scenes.park.lib.ground"

local roll = dice(7)
local SPACING = 2.9

local TREES = {
  "plants/palms/medium", "plants/palms/tall", "plants/palms/twin", "plants/trees/round", "plants/trees/light",
  "plants/trees/dark", "plants/trees/blossom", "plants/ferns/tree",
}
local SHRUBS = { "plants/bushes/round", "plants/bushes/pink", "plants/bushes/white", "plants/ferns/cycad", "props/rocks/medium" }
local FLOWERS = { "plants/flowers/mixed", "plants/flowers/white", "plants/flowers/tuft", "plants/flowers/red" }

local places = {}
for x = -44, 170, SPACING do
  for z = -60, 106, SPACING do
    local px, pz = x + roll(-1, 1), z + roll(-1, 1)
    local room = ground.clearance(px, pz)
    if room > 0.6 and ground.inland(px, pz) > 1.2 then
      local chance = roll()
      local name = room > 2.4 and chance < 0.4 and roll(TREES) or room > 1.2 and chance < 0.65 and roll(SHRUBS) or roll(FLOWERS)
      places[name] = places[name] or {}
      table.insert(places[name], { position = { px, 0, pz }, rotation = roll(0, 360), scale = roll(0.85, 1.2) })
    end
  end
end

local wilds = object "Wilds" {}
for name, list in pairs(places) do
  table.insert(wilds, object(name) { copies(name, list, { sway = name:find("palms") and 0.25 or nil }) })
end
return wilds
