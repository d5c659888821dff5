-- The shapes and paints that models are made of (docs/modelling.md).

loft = record "loft"
lathe = record "lathe"
box = record "box"
sweep = record "sweep"
extrude = record "extrude"
sea = record "sea"
lake = record "lake"
group = record "group"
mirror = record "mirror"

hide = record "hide"
stripes = record "stripes"
bands = record "bands"
checks = record "checks"
mottled = record "mottled"
topped = record "topped"

local tagPart, tagUse = record "part", record "use"

--- Shapes that clips move as one: `part "neck" { pivot = { 0, 4, 2 }, ... }`.
function part(name)
  return function(fields)
    fields.name = name
    return (tagPart(fields))
  end
end

--- Another model, by its name below models/ or as it is: `use "plants/palm" { position = { 3, 0, 1 } }`.
function use(other)
  return function(fields)
    fields.model = other
    return (tagUse(fields))
  end
end
