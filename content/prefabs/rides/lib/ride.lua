-- What the templates of all rides have in common.
local planting = require "scenes.park.lib.planting"

local ride = {
  VEHICLES = 4, SEATS = 4,
  --- The rotation that turns what faces +z towards the queue.
  FRONT = -90,
  --- Options for a model that gives light of its own.
  GLOWING = { shader = "Unlit", shadow = false },
}

local PORTRAIT_LEVEL = 3

function ride.still(shape) return model(shape, { static = true }) end
function ride.flat(shape) return model(shape, { static = true, shadow = false }) end

--- A pond or a river, in the colours of the island's lake. A portrait cannot show it, so it belongs in the "Garden".
function ride.water(shape)
  return object "Water" { model(shape, { shadow = false }), SwitchMaterialRuntime { waterSetter = "Lake" } }
end

--- Plants and props from entries { name below models/, x, z, rotation, scale }.
function ride.plant(entries) return planting.show(planting.of(entries)) end

function ride.seat(position, rotation)
  return object "Seat" { position = position, rotation = rotation, Seat {} }
end

--- "Car 1" and so on, for each vehicle.
function ride.names(prefix)
  return each(ride.VEHICLES, function(index) return prefix .. " " .. index end)
end

--- The vehicles "Car 1"... of a wheel, the balloons or the cinema; `make(index)` gives an object's fields.
--- The first is there from the start, and so in the ride's portrait.
function ride.wheelCars(make)
  return each(ride.names "Car", function(name, index)
    return object(name)(with(make(index), { active = index == 1, WheelCar {} }))
  end)
end

--- A ride's templates "level_1" to "level_3". `build(level)` gives the ride model's component, and the fields of the
--- pieces by their names; pieces pop in and shrink away one by one. `additions` has the fields of further pieces by
--- the level of the ticket price at which they appear, counted from 1.
--- The further template "portrait" is for pictures: the grandest model without its piece "Garden", and with the
--- objects `posed`, which stand in for vehicles that are only made in play.
--- A follower cannot be placed on a path of no size: list the path beside the ride model's component instead, and give
--- the names of the objects below it that are to pop in as a third result.
function ride.levels(constructionType, build, additions, posed)
  local templates = {}
  for level = 1, 3 do
    local rideModel, pieces, vehicles = build(level)
    local names, subObjects = {}, {}
    for reached, fields in pairs(additions) do
      pieces["Level " .. reached] = with(fields, { active = false })
      table.insert(subObjects, { subObject = "Level " .. reached, level = reached })
    end
    for name in pairs(pieces) do table.insert(names, name) end
    table.sort(names)
    table.sort(subObjects, function(a, b) return a.level < b.level end)
    templates["level_" .. level] = object "Ride" {
      rideModel, ScaleEffectGroup { objects = with(names, vehicles or {}) },
      ConstructionUpgrade { constructionType = constructionType, subObjects = subObjects },
      each(names, function(name) return object(name)(pieces[name]) end),
    }
    if level == PORTRAIT_LEVEL then
      templates.portrait = object "Ride" {
        rideModel, each(names, function(name) return name ~= "Garden" and object(name)(pieces[name]) end),
        posed or false,
      }
    end
  end
  return templates
end

return ride
