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
  local function rope(line) return props.fence(with(line, { style = theme.rails, color = theme.color })) end
  return Model {
    rope { { outer, mouth + 0.8 }, { outer, bend }, { inner, bend }, { inner, HEAD[3] + 1 } },
    rope { { inner, mouth }, { middle, mouth }, { middle, bend - LANE + 0.2 } },
  }
end

--- Each ride's kiosk has a roof of its own, and its mascot stands at the roof's `top`.
local ROOFS = {
  -- A circus tent.
  tent = function(theme)
    return {
      top = 3.8,
      lathe {
        sides = 12, position = { 0, 0, -0.2 }, paint = stripes { theme.color, palette.white },
        { 1.85, 2.7 }, { 1.85, 3 }, { 0.9, 3.6, paint = theme.trim }, { 0.9, 3.8 },
      },
    }
  end,
  -- Half an egg, with spots.
  egg = function(theme)
    return {
      top = 4.35,
      lathe {
        sides = 12, position = { 0, 0, -0.2 }, paint = mottled { palette.cream, amount = 0.05 },
        { 1.8, 2.7 }, { 1.75, 3.3 }, { 1.45, 3.85 }, { 0.9, 4.25 }, { 0, 4.4 },
      },
      shapes.around(5, 1.45, shapes.ball {
        position = { 0, 3.55, 0 }, radius = 0.28, sides = 6, rows = 3, scale = { 1, 1, 0.5 }, paint = theme.color,
      }),
    }
  end,
  -- A round roof under a little wheel.
  wheel = function(theme)
    return {
      top = 3.05,
      lathe {
        sides = 12, position = { 0, 0, -0.2 }, paint = theme.color,
        { 1.9, 2.7 }, { 1.9, 2.9, paint = theme.trim }, { 1.2, 3.05, paint = palette.cream }, { 0, 3.1 },
      },
      group {
        position = { -1.15, 4.1, -0.2 }, rotation = { 90, 90, 0 },
        shapes.torus { radius = 0.95, thickness = 0.14, paint = theme.trim },
        shapes.around(6, 0, shapes.rod {
          from = { 0, 0, 0 }, to = { 0, 0, 0.9 }, radius = 0.06, sides = 4, paint = palette.white,
        }),
      },
    }
  end,
  -- A balloon moored over a flat roof.
  balloon = function(theme)
    return {
      top = 3,
      box { position = { 0, 2.7, -0.2 }, size = { 3.2, 0.3, 3.2 }, bevel = 0.1, paint = theme.color },
      shapes.ball {
        position = { 0.5, 5.6, -0.6 }, radius = 1.15, sides = 10, scale = { 1, 1.15, 1 },
        paint = stripes { theme.color, theme.trim },
      },
      shapes.rod { from = { 0.5, 3, -0.6 }, to = { 0.5, 4.4, -0.6 }, radius = 0.05, sides = 3, paint = palette.white },
    }
  end,
  -- A tent whose eaves are a tyrant's teeth.
  fangs = function(theme)
    return {
      top = 3.9,
      lathe {
        sides = 10, position = { 0, 0, -0.2 }, paint = theme.color,
        { 1.9, 2.75 }, { 1.9, 3 }, { 0.7, 3.75, paint = theme.trim }, { 0, 3.9 },
      },
      group {
        position = { 0, 0, -0.2 },
        shapes.around(10, 1.95, shapes.cone {
          position = { 0, 2.8, 0 }, rotation = { 180, 0, 0 }, radius = 0.22, height = 0.6, sides = 4,
          paint = palette.white,
        }),
      },
    }
  end,
  -- A marquee, with bulbs round its board.
  marquee = function(theme)
    return {
      top = 3.55,
      box { position = { 0, 2.7, -0.2 }, size = { 3, 0.85, 2.9 }, bevel = 0.08, paint = theme.color },
      box { position = { 0, 2.75, 1.27 }, size = { 2.4, 0.62, 0.12 }, paint = palette.cream },
      shapes.row(6, { -1.3, 3.1, 1.3 }, { 1.3, 3.1, 1.3 }, shapes.ball {
        radius = 0.09, sides = 4, rows = 2, paint = palette.glow,
      }),
      box { position = { 0, 3.55, -0.2 }, size = { 3.2, 0.12, 3.1 }, paint = theme.trim },
    }
  end,
  -- An upturned boat, with an oar.
  hull = function(theme)
    return {
      top = 3.7,
      loft {
        sides = 8, position = { 0, 2.55, -0.2 }, rotation = { 0, 90, 180 }, scale = { 1, 0.55, 1 },
        paint = bands { palette.wood, theme.color },
        { 0, 0, -2.1, 0 }, { 0, 0, -1.5, 1.4 }, { 0, 0, 0, 1.8 }, { 0, 0, 1.5, 1.4 }, { 0, 0, 2.1, 0 },
      },
      shapes.rod {
        from = { -1.6, 2.4, 1.2 }, to = { 1.4, 3.6, 1.2 }, radius = 0.07, sides = 4, paint = palette.woodDark,
      },
    }
  end,
  -- A small volcano, glowing at the top.
  volcano = function(theme)
    return {
      top = 3.75,
      lathe {
        sides = 9, position = { 0, 0, -0.2 }, paint = palette.rockDark, jitter = 0.08,
        { 1.95, 2.7 }, { 1.6, 3.1 }, { 0.75, 3.7, paint = theme.color }, { 0.55, 3.75, paint = palette.lava },
        { 0, 3.6 },
      },
    }
  end,
  -- A scallop shell.
  shell = function(theme)
    return {
      top = 3.5,
      group {
        position = { 0, 2.7, -0.2 },
        shapes.around(9, 0, function(index)
          return shapes.rod {
            from = { 0, 0.05, 0 }, to = { 0, 0.75, 1.85 }, radius = 0.42, tip = 0.1, sides = 4,
            paint = index % 2 == 0 and theme.color or palette.cream,
          }
        end),
      },
    }
  end,
}

local function kiosk(theme)
  local ticket = group {
    position = { 0, 0.62, 1.2 },
    shapes.plate { points = shapes.rectangle(1.4, 0.66), round = 0.12, thickness = 0.12, paint = theme.trim },
    shapes.plate { points = shapes.star(0.28, 0.13), thickness = 0.18, paint = palette.white },
  }
  local roof = (ROOFS[theme.booth] or error("there is no kiosk roof " .. tostring(theme.booth)))(theme)
  local top = roof.top
  roof.top = nil
  return Model {
    box { size = { 2.5, 1.15, 2.3 }, bevel = 0.12, paint = theme.color },
    box { position = { 0, 1.15, 0.1 }, size = { 2.8, 0.18, 2.7 }, bevel = 0.06, paint = palette.cream },
    box { position = { 0, 1.3, -0.5 }, size = { 2.3, 1.6, 1.1 }, paint = palette.cream },
    box { position = { 0, 1.4, 0.05 }, size = { 1.7, 1.1, 0.06 }, paint = palette.glass },
    box { position = { 0.6, 1.33, 0.8 }, size = { 0.6, 0.4, 0.5 }, taper = 0.7, paint = palette.gold },
    mirror { shapes.rod { from = { 1.1, 1.3, 1 }, to = { 1.1, 2.9, 1 }, radius = 0.08, paint = palette.white } },
    group(roof),
    ticket,
    use(dinosaur[theme.mascot] { color = theme.hide, accent = theme.color, scale = 0.33, head = 1.25 }) {
      position = { 0, top + (theme.mascot == "flyer" and 0.3 or 0), -0.2 }, rotation = -85,
    },
  }
end

--- What stands on the exit's arch, after the kiosk's roof.
local CRESTS = {
  tent = function(theme)
    return shapes.plate { rotation = 90, points = shapes.star(0.65, 0.32), thickness = 0.25, paint = theme.trim }
  end,
  egg = function(theme)
    return shapes.ball {
      radius = 0.5, sides = 8, scale = { 0.85, 1.1, 0.85 }, paint = mottled { palette.cream, amount = 0.05 },
    }
  end,
  wheel = function(theme)
    return shapes.torus { rotation = { 90, 90, 0 }, radius = 0.5, thickness = 0.12, paint = theme.trim }
  end,
  balloon = function(theme)
    return shapes.ball {
      position = { 0, 0.2, 0 }, radius = 0.55, sides = 8, paint = stripes { theme.color, theme.trim },
    }
  end,
  fangs = function()
    return shapes.cone { radius = 0.32, height = 1, sides = 5, paint = palette.white }
  end,
  marquee = function(theme)
    return box { position = { 0, 0.1, 0 }, size = { 0.3, 0.8, 1.4 }, bevel = 0.06, paint = theme.trim }
  end,
  hull = function()
    return shapes.rod {
      from = { 0, -0.2, -0.7 }, to = { 0, 0.7, 0.7 }, radius = 0.1, sides = 4, paint = palette.woodDark,
    }
  end,
  volcano = function()
    return shapes.cone { radius = 0.55, height = 0.7, sides = 6, paint = palette.rockDark }
  end,
  shell = function(theme)
    return shapes.dome { radius = 0.5, rows = 2, sides = 7, scale = { 1, 0.7, 1 }, paint = theme.trim }
  end,
}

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
    group { position = { 0, 3.7, 0 }, (CRESTS[theme.booth] or CRESTS.tent)(theme) },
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
