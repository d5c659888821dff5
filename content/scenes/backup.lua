-- The park. Its pieces are created in this order.
return Scene {
  name = "Backup",
  -- The stored state comes first: it empties the message bus.
  require "scenes.park.managers",
  require "scenes.park.pools",
  require "scenes.park.sprites",
  require "scenes.park.camera",
  require "scenes.park.effects",
  require "scenes.park.presentation",
  require "scenes.park.island",
  require "scenes.park.volcano",
  require "scenes.park.wildlife",

  -- The places. Each adds its nodes to the footpaths.
  require "scenes.park.sections",
  require "scenes.park.plaza",
  require "scenes.park.stops",
  require "scenes.park.manager_lodge",
  require "scenes.park.rating_sign",
  require "scenes.park.figure_statue",
  require "scenes.park.car_park",
  require "scenes.park.road",
  require "scenes.park.security",
  require "scenes.park.entrance",
  require "scenes.park.guests",
  require "scenes.park.sushi_stand",
  require "scenes.park.main_house",
  require "scenes.park.harbour",
  require "scenes.park.lakeside",
  require "scenes.park.boat_house",
  require "scenes.park.legend_pet",
  require "scenes.park.finds",
  require "scenes.park.tutorial",
  require "scenes.park.boosters",

  -- These follow every place.
  require "scenes.park.paths",
  require "scenes.park.streets",
  require "scenes.park.wilds",

  -- The interface.
  require "scenes.interface.notices",
  require "scenes.interface.canvas",
}
