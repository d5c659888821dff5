-- What each food stall sells, in the order of the attractions that bring them, and the pools of the helpings.
local MENU = {
  { name = "ice_cream" }, { name = "pineapple", drink = true }, { name = "burger" },
  { name = "candy_floss" }, { name = "coconut", drink = true }, { name = "drumstick" },
}

return {
  menu = MENU,
  pools = each(MENU, function(food)
    local helping = object(food.name) { model("foods/" .. food.name), Food { minSecond = 14, maxSecond = 24 } }
    return { name = food.name, prefab = helping, size = 2 }
  end),
}
