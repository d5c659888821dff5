-- What is built round a ride: its queue, ticket kiosk, exit, paddock and garden. Positions count from the middle of the
-- ride's ground, and are the same in every section.
local dinosaur = require "lib.dinosaur"
local layout = require "lib.layout"
local palette = require "lib.palette"
local paving = require "scenes.park.lib.paving"
local pennants = require "lib.pennants"
local planting = require "scenes.park.lib.planting"
local props = require "lib.props"
local shapes = require "lib.shapes"

local front = {}

local plan = layout.sections[1]
local function localPoint(point) return { point[1] - plan.position[1], 0, point[3] - plan.position[3] } end
local function localArea(area)
  local x, z = plan.position[1], plan.position[3]
  return layout.area(area.south - x, area.east - z, area.north - x, area.west - z)
end

local HEAD, BOOTH, EXIT = localPoint(plan.queueHead), localPoint(plan.booth), localPoint(plan.exit)
local GROUND, RIDE, PADDOCK = localArea(plan.ground), localArea(plan.ride), localArea(plan.paddock)
local STREET_EDGE = plan.avenue + layout.STREET_WIDTH / 2 - plan.position[1]
local PLACE_GAP, LANE = 1.2, 2.1

--- The places of a queue, head first: out along the ride, and back along the street.
function front.queue(length)
  local out = math.ceil(length / 2)
  return each(length, function(place)
    local back = place > out
    return { HEAD[1] - (back and LANE or 0), 0, HEAD[3] + (back and 2 * out - place or place - 1) * PLACE_GAP }
  end)
end

--- Where guests pay, and where they turn into the queue.
front.till = { BOOTH[1] - 2.5, 0, BOOTH[3] }
front.queueMouth = { HEAD[1] - LANE - 0.2, 0, HEAD[3] - 1.5 }
front.exit = EXIT

local function floor(theme, bend)
  local queue = layout.area(HEAD[1] - LANE * 1.5, HEAD[3] - 1, HEAD[1] + LANE / 2, bend)
  local function bed(area, round, paint, y)
    return extrude(with(paving.corners(area, round), { position = { 0, y, 0 }, paint = paint }))
  end
  return {
    bed(RIDE, 5, palette.meadow, 0.006),
    each(5, function(strip)
      local mown = layout.area(RIDE.south + 1, strip * 5.6 - 18.2, RIDE.north - 1, strip * 5.6 - 15.4)
      return bed(mown, 1.3, palette.shade(palette.meadow, 0.96), 0.01)
    end),
    paving.area(layout.area(STREET_EDGE - 1.5, PADDOCK.west + 0.5, RIDE.south, HEAD[3] + 0.2)),
    paving.area(layout.area(queue.south - 0.2, queue.east, RIDE.south, bend + 0.2)),
    paving.inlay(paving.corners(queue, 0.6), palette.mix(theme.color, palette.cream, 0.72)),
    each(3, function(step)
      return use "props/fossils/footprint" {
        position = { EXIT[1] - 1.7 * step, 0.04, EXIT[3] + (step % 2 - 0.5) * 0.8 }, rotation = 270, scale = 0.55,
      }
    end),
  }
end

local function rails(theme, bend)
  local inner, middle, outer, mouth = HEAD[1] + LANE / 2, HEAD[1] - LANE / 2, HEAD[1] - LANE * 1.5, HEAD[3] - 1
  local function rope(line) return props.fence(with(line, { style = "rope", color = theme.color })) end
  return Model {
    rope { { outer, mouth + 0.8 }, { outer, bend }, { inner, bend }, { inner, HEAD[3] + 1 } },
    rope { { inner, mouth }, { middle, mouth }, { middle, bend - LANE + 0.2 } },
  }
end

local function kiosk(theme)
  local ticket = group {
    position = { 0, 0.62, 1.2 },
    shapes.plate { points = shapes.rectangle(1.4, 0.66), round = 0.12, thickness = 0.12, paint = theme.trim },
    shapes.plate { points = shapes.star(0.28, 0.13), thickness = 0.18, paint = palette.white },
  }
  return Model {
    box { size = { 2.5, 1.15, 2.3 }, bevel = 0.12, paint = theme.color },
    box { position = { 0, 1.15, 0.1 }, size = { 2.8, 0.18, 2.7 }, bevel = 0.06, paint = palette.cream },
    box { position = { 0, 1.3, -0.5 }, size = { 2.3, 1.6, 1.1 }, paint = palette.cream },
    box { position = { 0, 1.4, 0.05 }, size = { 1.7, 1.1, 0.06 }, paint = palette.glass },
    box { position = { 0.6, 1.33, 0.8 }, size = { 0.6, 0.4, 0.5 }, taper = 0.7, paint = palette.gold },
    mirror { shapes.rod { from = { 1.1, 1.3, 1 }, to = { 1.1, 2.9, 1 }, radius = 0.08, paint = palette.white } },
    lathe {
      sides = 12, position = { 0, 0, -0.2 }, paint = stripes { theme.color, palette.white },
      { 1.85, 2.7 }, { 1.85, 3 }, { 0.9, 3.6, paint = theme.trim }, { 0.9, 3.8 },
    },
    ticket,
    use(dinosaur[theme.mascot] { color = theme.hide, accent = theme.color, scale = 0.33, head = 1.25 }) {
      position = { 0, theme.mascot == "flyer" and 4.1 or 3.8, -0.2 }, rotation = -85,
    },
  }
end

local function exitArch(theme)
  local function foot(side) return { 0, 0, side * 1.5 } end
  return Model {
    loft {
      sides = 6, smooth = 3, paint = bands { theme.color, palette.white },
      { 0, 0, -1.5, 0.2 }, { 0, 2.2, -1.45, 0.2 }, { 0, 3.3, 0, 0.2 }, { 0, 2.2, 1.45, 0.2 }, { 0, 0, 1.5, 0.2 },
    },
    each({ -1, 1 }, function(side)
      return shapes.cylinder { position = foot(side), radius = 0.38, height = 0.5, bevel = 0.1, paint = theme.trim }
    end),
    shapes.plate {
      position = { 0, 3.7, 0 }, rotation = 90, points = shapes.star(0.65, 0.32), thickness = 0.25, paint = theme.trim,
    },
  }
end

local paddockFence = Model {
  props.fence {
    closed = true, color = palette.woodLight, spacing = 2,
    { PADDOCK.south, PADDOCK.east + 0.2 }, { PADDOCK.north, PADDOCK.east + 0.2 }, { PADDOCK.north, PADDOCK.west },
    { PADDOCK.south, PADDOCK.west },
  },
}

--- Low flowers between the street and the queue, and a corner with a tree at the queue's far end.
local function frontGarden(theme, bend)
  local x = (STREET_EDGE + HEAD[1] - LANE * 1.5) / 2
  local entries = {
    { theme.border, HEAD[1], GROUND.west - 2.2, 40 }, { "plants/flowers/bed", x, GROUND.west - 1.8, 0, 0.8 },
    { "plants/bushes/pink", HEAD[1] - 0.6, bend + 1.6 }, { "props/furniture/lamp", x, HEAD[3] + 1.2 },
    { "props/furniture/bench", x - 0.5, bend / 2 + 1, 270 }, { "props/furniture/bin", x - 0.5, bend / 2 + 3.2 },
  }
  for index, z in ipairs { 2.6, 3.9, 10.6, 11.9, 13.2 } do
    table.insert(entries, { index % 2 == 0 and "plants/flowers/yellow" or "plants/flowers/red", x, z, index * 70 })
  end
  return planting.show(planting.of(entries), { x, bend / 2 }), { x, 0, bend / 2 }
end

--- Shrubs and pennants along one side of the ride.
local function border(theme, z)
  local SHRUBS = { "plants/bushes/round", "plants/flowers/mixed", "plants/bushes/white", "plants/flowers/yellow" }
  local COUNT = 12
  local function along(index) return RIDE.south + 1 + (index - 1) * (RIDE.depth - 2) / (COUNT - 1) end
  local shrubs = each(COUNT, function(index)
    return index % 5 ~= 1 and { SHRUBS[index % #SHRUBS + 1], along(index), 0, index * 80, 0.85 } or nil
  end)
  local flags = each({ 1, 6, 11 }, function(index)
    return { position = { along(index), 0, 0 }, rotation = 160, tint = index == 6 and theme.trim or theme.color }
  end)
  return { position = { 0, 0, z }, planting.show(planting.of(shrubs)), pennants(flags) }
end

--- The pieces of a section's built scenery, and their names.
function front.build(theme, queueLength)
  local bend = HEAD[3] + (math.ceil(queueLength / 2) - 1) * PLACE_GAP + 1.05
  local pieces, names = {}, {}
  local function add(name, fields)
    table.insert(pieces, object(name)(fields))
    table.insert(names, name)
  end
  local function still(shape) return model(shape, { static = true }) end
  --- A piece grows from its own middle, not from the ride's.
  local function about(x, z, shape)
    return { position = { x, 0, z }, object "Model" { position = { -x, 0, -z }, still(shape) } }
  end

  add("Floor", { paving.show(floor(theme, bend)) })
  add("Queue rails", about(HEAD[1], bend / 2, rails(theme, bend)))
  add("Kiosk", { position = BOOTH, rotation = 270, still(kiosk(theme)) })
  add("Exit arch", { position = { EXIT[1] + 0.6, 0, EXIT[3] }, still(exitArch(theme)) })
  add("Paddock fence", about(PADDOCK.x, PADDOCK.z, paddockFence))
  local garden, middle = frontGarden(theme, bend)
  add("Garden", { position = middle, garden })
  add("East border", border(theme, GROUND.east + 0.8))
  add("West border", border(theme, GROUND.west - 0.8))
  return pieces, names
end

return front
