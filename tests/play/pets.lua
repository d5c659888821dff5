-- An attraction's figures move into its paddock once it stands, and stay inside the fence; the statue opens them all.
local game = require "lib.game"

local stored = { CurrentAmountIsland = 2, IsRated = 1 }
for _, ride in ipairs { "ROLLER_COASTER", "GROUND_FERRIS" } do
  for _, bonus in ipairs { "GAME_REDUCE_COST", "GAME_INCREASE_PROFIT", "GAME_INCREASE_SPEED" } do
    stored["EpicFragments" .. bonus .. ride] = 1
  end
end
stored.IsGameBuiledROLLER_COASTER = 1
game.begin_play(stored)

local function pets(section) return find("Section " .. section .. "/Pet Parent").children end
game.expect_equal(#pets(1), 3, "the number of the coaster's pets")
game.expect_equal(#pets(2), 0, "the number of pets in the wild section")
send("BuildNewConstruction", "GROUND_FERRIS")
wait(1)
game.expect_equal(#pets(2), 1, "the number of the new ride's pets")

local middle, compy = find("Section 1/Pets").position, find "Pet Parent/Compy"
local east, west = math.huge, -math.huge
for _ = 1, 60 do
  wait(0.5)
  east, west = math.min(east, compy.position.z), math.max(west, compy.position.z)
  for _, pet in ipairs(pets(1)) do
    local at = pet.position
    assert(math.abs(at.x - middle.x) < 3 and math.abs(at.z - middle.z) < 3, pet.name .. " is at the fence")
  end
end
assert(west - east > 1, "the pet does not walk")

reveal "Figure statue"
tap "Figure statue"
wait(1)
assert(find("EpicUpgradeInfoPopup/ReduceCost").visible, "the statue does not open the collection")
game.expect_no_faults()
