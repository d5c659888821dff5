-- The map of the island: where everything stands. North is +x, which is up on the screen, and east is -z, to the right.
-- The camera looks from the south, so buildings face -x. Points on the ground are { x, z }.
local layout = {}

layout.SEA_LEVEL = -1

--- Where the grass ends; the beach lies outside. It starts at the head of the cove and runs north first.
layout.coast = {
  smooth = 4,
  { -10, -17 }, { 0, -16.5 }, { 8, -16 }, { 13.5, -19 }, { 15, -28 }, { 14, -40 }, { 19, -51 }, { 34, -56 },
  { 58, -54 }, { 80, -58 }, { 104, -55 }, { 128, -58 }, { 149, -52 }, { 157, -30 }, { 164, -6 }, { 168, 20 },
  { 161, 46 }, { 150, 68 }, { 141, 92 }, { 116, 97 }, { 90, 94 }, { 64, 98 }, { 38, 95 }, { 18, 100 }, { -4, 104 },
  { -24, 96 }, { -37, 80 }, { -41, 56 }, { -39, 34 }, { -41, 10 }, { -40, -14 }, { -43, -34 }, { -37, -50 },
  { -25, -53 }, { -16.5, -45 }, { -15, -31 }, { -14.5, -21 },
}
--- From the grass to the water.
layout.BEACH = 4.2

--- A rectangle of ground from its south-east to its north-west corner.
local function area(south, east, north, west)
  local x, z = (south + north) / 2, (east + west) / 2
  return {
    south = south, east = east, north = north, west = west,
    x = x, z = z, depth = north - south, width = west - east, position = { x, 0, z },
  }
end
layout.area = area

local function around(x, z, depth, width)
  return area(x - depth / 2, z - width / 2, x + depth / 2, z + width / 2)
end

--- The ground that each place has to itself.
layout.places = {
  carPark = area(-33, -15, -13.5, 27),
  basement = area(-31, -25, -15, -15),
  road = area(-27.5, 27, -17.5, 60),
  tunnel = around(-24, 69, 20, 18),
  entrance = area(-13.5, -14, 4.5, 19.5),
  shuttleStop = around(-7.5, 28, 6, 9),
  plaza = area(4.5, -14, 16.5, 19.5),
  fountain = around(10.5, 4.5, 4.4, 7.6),
  -- In the plaza's corner by the coaster, where the first view shows it clear of every button.
  sushiStand = around(10.6, 16.5, 5, 5),
  managerHouse = around(5.5, 28, 9, 10),
  mainHouse = around(5, 42, 9, 11),
  ratingSign = around(20, -14, 4.4, 4.4),
  figureStatue = around(23, 46.5, 5, 5),

  harbour = area(-10, -30, -5, -14),
  investorPearl = around(10, -19, 5, 5),
  boatHouse = area(7, -46, 22, -30),
  legendPet = around(-28, -39, 19, 19),

  lake = around(-2, 79, 18, 26),
  fishStore = area(0.5, 52, 10.5, 65),
  chickenFarm = area(-13, 44, -2, 63),
  crocodileKeeper = area(-12, 92, 10, 99),
  volcano = around(150, 20, 26, 30),

  restroom = around(49, -7.9, 9, 6.2),
  photoSpot = around(36, 46.8, 8, 6.2),
}

--- Along the two main streets, one for each of the first six attractions.
layout.foodStalls = {
  around(34, -7.9, 6, 6), around(60, -7.9, 6, 6), around(48.5, 46.8, 6, 6),
  around(80, -7.9, 6, 6), around(72, 46.8, 6, 6), around(88, 46.8, 6, 6),
}

--- Where the sea creature lies alongside the pier, facing +z.
layout.berth = { 0, layout.SEA_LEVEL, -32 }

-- Sections ---------------------------------------------------------------------------------------------------------

local SECTION_WIDTH, FRONT_DEPTH, RIDE_DEPTH, RIDE_WIDTH = 36, 8, 25, 32
--- From an avenue's middle to the sections north of it.
local SETBACK = 3

--- All sections share one plan: the ride at the back; before it, from west to east, the queue, the ticket booth, the
--- exit and the pets' paddock. `at(x, z, y)` counts from the middle of the ride's ground, where its model stands.
local function section(number, constructionType, avenue, z)
  local south = avenue + SETBACK
  local x = south + FRONT_DEPTH + RIDE_DEPTH / 2
  local function at(dx, dz, y) return { x + dx, y or 0, z + dz } end
  return {
    number = number, constructionType = constructionType, avenue = avenue, at = at, position = at(0, 0),
    ground = area(south, z - SECTION_WIDTH / 2, x + RIDE_DEPTH / 2, z + SECTION_WIDTH / 2),
    ride = around(x, z, RIDE_DEPTH, RIDE_WIDTH),
    queue = area(south + 2.5, z - 1, south + FRONT_DEPTH - 0.7, z + 15),
    queueHead = at(-14.5, 0),
    booth = at(-15, -3.8),
    exit = at(-14, -7.5),
    paddock = area(south + 0.3, z - SECTION_WIDTH / 2, south + FRONT_DEPTH - 0.3, z - 9.7),
  }
end

local EAST, MIDDLE, WEST = -29, 19.5, 68
layout.sections = {
  section(1, "ROLLER_COASTER", 14, MIDDLE),
  section(2, "GROUND_FERRIS", 25, EAST),
  section(3, "WHEEL", 14, WEST),
  section(4, "BALLOON", 56, MIDDLE),
  section(5, "UpDownGame", 67, EAST),
  section(6, "CINEMA", 56, WEST),
  section(7, "RIVER_GAME", 98, MIDDLE),
  section(8, "HILL_TRACK", 98, WEST),
  section(9, "WATER_DINO", 109, EAST),
}

--- The levels of the ticket price, counted from 0, at which a ride gets its first, second and third model.
layout.MODEL_LEVELS = { 0, 24, 99 }

function layout.sectionOf(constructionType)
  for _, candidate in ipairs(layout.sections) do
    if candidate.constructionType == constructionType then return candidate end
  end
  error("no section holds " .. constructionType, 2)
end

-- Streets ----------------------------------------------------------------------------------------------------------

local EAST_STREET, WEST_STREET = -2, 41
local function street(from, to) return { from = from, to = to } end

--- The straight footpaths that everything else branches from. The first two lie outside the ticket booths.
layout.streets = {
  street({ -12, -12 }, { -12, 28 }),
  street({ -12, 17 }, { 7, 17 }),
  street({ 7, -12 }, { 7, 17 }),
  street({ 7, 11 }, { 14, 11 }),
  street({ 7, EAST_STREET }, { 109, EAST_STREET }),
  street({ 14, WEST_STREET }, { 98, WEST_STREET }),
}
for _, avenue in ipairs { 14, 56, 98 } do
  table.insert(layout.streets, street({ avenue, EAST_STREET }, { avenue, WEST - 2 }))
  table.insert(layout.streets, street({ avenue + 11, EAST - 8 }, { avenue + 11, EAST_STREET }))
end
layout.STREET_WIDTH = 4.4

-- The camera -------------------------------------------------------------------------------------------------------

--- From the point that the camera looks at to the camera.
layout.CAMERA_OFFSET = { -63, 90, -26 }
--- The points that the player can bring to the middle of the screen.
layout.panning = area(-34, -46, 150, 97)

--- A popup's camera target that shows `position` in the upper half of the screen at the orthographic `size`.
function layout.zoomTarget(position, size, level)
  -- The popups add this to every target.
  local POPUP_SHIFT = { -11, -5 }
  local x, y, z = table.unpack(layout.CAMERA_OFFSET)
  local reach = math.sqrt(x * x + z * z)
  local back = 0.36 * size * math.sqrt(reach * reach + y * y) / y / reach
  local target = { position[1] + x * back - POPUP_SHIFT[1], 0, position[3] + z * back - POPUP_SHIFT[2] }
  return { position = target, level = level or 1, size = size }
end

return layout
