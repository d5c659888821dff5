-- The picture of an egg machine, "normal" or "special".
return function(name)
  return portrait { model = "eggs/machines/" .. name, view = { 10, 190, 0 }, size = { 320, 360 } }
end
