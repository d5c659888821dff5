-- The islands' climates. Each is a texture in data/textures/, and has some plants and props of its own in place of the
-- first island's.
local climates = { names = { "summer", "frost", "amber", "blossom", "aurora", "ember", "comet" } }

local function inSnow(name) return { frost = name, aurora = name } end

local CRYSTALS = "props/curios/crystals"
local STAND_INS = {
  ["plants/palms/short"] = inSnow "plants/trees/fir",
  ["plants/palms/medium"] = with(inSnow "plants/trees/fir", { amber = "plants/trees/light" }),
  ["plants/palms/tall"] = with(inSnow "plants/trees/fir_tall", { amber = "plants/trees/spreading" }),
  ["plants/palms/twin"] = with(inSnow "plants/trees/fir_tall", { blossom = "plants/trees/blossom_spreading" }),
  ["plants/palms/leaning"] = inSnow "plants/trees/slim",
  ["plants/trees/conifer"] = inSnow "plants/trees/fir",
  ["plants/trees/conifer_tall"] = inSnow "plants/trees/fir_tall",
  ["plants/trees/fruit"] = with(inSnow "plants/trees/fir", { comet = "props/curios/glowcap" }),
  ["plants/trees/spreading"] = { comet = "props/curios/glowcap" },
  ["plants/bushes/wide"] = with(inSnow "props/curios/snowman", {
    amber = "props/curios/pumpkins", comet = "props/curios/meteor",
  }),
  ["props/rocks/medium"] = {
    amber = CRYSTALS, blossom = "props/curios/coral", aurora = CRYSTALS, ember = "props/curios/vent", comet = CRYSTALS,
  },
  ["plants/flowers/red"] = inSnow "props/curios/holly",
  ["plants/flowers/yellow"] = inSnow "props/curios/drift",
  ["plants/flowers/white"] = inSnow "props/curios/drift",
  ["plants/flowers/mixed"] = inSnow "props/curios/holly",
  ["plants/ferns/ground"] = inSnow "props/curios/drift",
  ["plants/ferns/broad"] = inSnow "props/curios/sapling",
  ["plants/ferns/cycad"] = inSnow "props/curios/sapling",
  ["plants/ferns/tree"] = inSnow "plants/trees/fir",
  ["props/furniture/deckchair"] = inSnow "props/furniture/bench",
  ["props/beach/starfish"] = inSnow "props/curios/drift",
  ["props/beach/crab"] = inSnow "props/curios/sapling",
  ["plants/flowers/toadstools"] = inSnow "props/curios/holly",
  ["props/beach/ball"] = inSnow "props/curios/drift",
  ["props/beach/castle"] = inSnow "props/curios/snowman",
  ["props/parasols/blue"] = inSnow "props/rocks/medium",
  ["props/parasols/purple"] = inSnow "props/furniture/campfire",
  ["props/beach/towel"] = inSnow "props/rocks/pebbles",
  ["props/beach/shell"] = { blossom = "props/curios/coral" },
  -- The gate names its own island.
  ["way_in/gates/welcome"] = {
    frost = "way_in/gates/welcome_frost", amber = "way_in/gates/welcome_amber",
    blossom = "way_in/gates/welcome_blossom", aurora = "way_in/gates/welcome_aurora",
    ember = "way_in/gates/welcome_ember", comet = "way_in/gates/welcome_comet",
  },
}

local known = {}

--- The models that are shown for `name`: each { name =, only = }, where `only` keeps it to its islands.
function climates.variantsOf(name)
  local standIns = STAND_INS[name]
  if not standIns then return { { name = name } } end
  if not known[name] then
    local models, islands = {}, {}
    for island, climate in ipairs(climates.names) do
      local shown = standIns[climate] or name
      if not islands[shown] then table.insert(models, shown) end
      islands[shown] = with(islands[shown] or {}, { island })
    end
    known[name] = each(models, function(shown) return {
      name = shown, only = IslandScenery { islands = islands[shown] },
    } end)
  end
  return known[name]
end

return climates
