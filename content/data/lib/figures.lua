-- The collectible figures. A figure's `id` names its model and template and ends the key of its name; its `rarity`
-- decides which egg it hatches from and how many fragments its levels take.
local figures = {}

local FRAGMENTS = {
  NORMAL = { 3, 6, 12, 20, 30 },
  SPECIAL = { 2, 4, 8, 12, 18 },
  COLLECTOR = { 1, 2, 4, 6, 9 },
}

-- Percent at each level.
local DISCOUNT = { 5, 10, 15, 22, 30 }
local SLIGHT = { 4, 8, 12, 16, 20 }
local MILD = { 5, 10, 20, 30, 40 }
local STRONG = { 10, 25, 45, 70, 100 }

local function figure(id, rarity, kind, bonus, description)
  return { id = id, rarity = rarity, kind = kind, bonus = bonus, description = description }
end

--- Those whose bonus holds for the whole park.
figures.park = {
  figure("SushiSpino", "NORMAL", "SERVICE_SUSHI", SLIGHT, "bonus_sushi"),
  figure("Gallimimus", "NORMAL", "VISITOR_MOVE_FASTER", MILD, "bonus_walk"),
  figure("Carnotaurus", "NORMAL", "SECURITY_ACCESS_QUICKER", MILD, "bonus_drive"),
  figure("Ankylosaurus", "NORMAL", "SECURITY_REDUCE_COST_CAR_PARK", DISCOUNT, "bonus_parking"),
  figure("Stegosaurus", "SPECIAL", "SERVICE_DISCOUNTSEATS", DISCOUNT, "bonus_seats"),
  figure("Sloth", "SPECIAL", "SERVICE_TIME_CLOSE", STRONG, "bonus_offline"),
  figure("Maiasaura", "SPECIAL", "VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE", SLIGHT, "bonus_family"),
  figure("GoldenRex", "COLLECTOR", "SERVICE_MRMILLION", MILD, "bonus_investor"),
  figure("Quetzal", "COLLECTOR", "SERVICE_DECREASE_ISLAND", DISCOUNT, "bonus_island_price"),
  figure("Titanosaur", "COLLECTOR", "SERVICE_INCREASE_MULTIPLIER_ISLAND", SLIGHT, "bonus_island_income"),
}

local function trio(cheaper, richer, faster)
  return {
    figure(cheaper, "NORMAL", "GAME_REDUCE_COST", DISCOUNT, "reduce_the_upgrade_cost_for"),
    figure(richer, "SPECIAL", "GAME_INCREASE_PROFIT", STRONG, "increase_the_profit"),
    figure(faster, "COLLECTOR", "GAME_INCREASE_SPEED", MILD, "increase_speed_of"),
  }
end

--- Each attraction's three, which live beside it. The park gives "GorillaA", "CrocodileA" and "Turtle" places of their
--- own by these names.
figures.of = {
  ROLLER_COASTER = trio("Compy", "GorillaA", "Raptor"),
  GROUND_FERRIS = trio("Dodo", "Oviraptor", "Pachy"),
  WHEEL = trio("Protoceratops", "Brontosaurus", "Parasaur"),
  BALLOON = trio("Archaeopteryx", "Pteranodon", "Dragonfly"),
  UpDownGame = trio("Frog", "BabyRex", "Dilophosaurus"),
  CINEMA = trio("Iguanodon", "Triceratops", "Sabertooth"),
  RIVER_GAME = trio("Salamander", "CrocodileA", "Dimetrodon"),
  HILL_TRACK = trio("Glyptodon", "Mammoth", "TerrorBird"),
  WATER_DINO = trio("Turtle", "Plesiosaur", "Ammonite"),
}

figures.all = with(figures.park, {})
for _, three in pairs(figures.of) do
  figures.all = with(figures.all, three)
end

--- A figure as the game's data holds it.
function figures.record(entry)
  local name = "figures/" .. entry.id
  local picture = { model = name, view = { 12, 209, 0 }, size = 160 }
  return {
    epicType = entry.kind,
    model = name,
    icon = portrait(with(picture, {})),
    shadow = portrait(with(picture, { tint = "1c1e52d8" })),
    title = "figure_" .. entry.id,
    description = entry.description,
    lstFragment = FRAGMENTS[entry.rarity],
    lstValue = entry.bonus,
  }
end

return figures
