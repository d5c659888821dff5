-- A wild dinosaur that keeps to its spot, from { plan, x, z, heading, state, scale = }. It eats unless told otherwise.
local dinosaur = require "lib.dinosaur"

return function(animal)
  local plan, x, z, heading, doing = table.unpack(animal)
  return object("Wild " .. plan) {
    position = { x, 0, z }, rotation = heading, scale = animal.scale,
    model("dinosaurs/" .. plan), dinosaur.animator(plan, doing or "Eat"),
  }
end
