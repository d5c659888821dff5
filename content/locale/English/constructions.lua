-- The popups of the car park, the entrance, the attractions and the restroom.
return {
  level = "Level",
  max = "MAX",
  construction_buy = "Buy",
  construction_bought = "On duty",
  construction_build = "Build",

  car_park_title = "Car Park",
  car_park_places = "Parking places",
  car_park_places_caption = "More room, and more cars",
  car_park_camera = "Security camera",
  car_park_camera_caption = "Raises the parking income",
  car_park_guard = "Security guard",
  car_park_guard_caption = "Safe cars pay even more",

  entrance_title = "Entrance",
  entrance_build = "New ticket booth",
  entrance_build_caption = "Let more guests in at once",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Serves <sprite=4>",
  booth_good = "Smooth",
  booth_normal = "Busy",
  booth_overloaded = "Crowded",

  attraction_ticket = "Ticket price",
  attraction_seat = "Seats",
  attraction_queue = "Queue",
  attraction_hold = "Hold to buy faster",
  attraction_level_up = "Level up!",
  attraction_developments = "Milestones",
  attraction_opening = "Opening Day",

  restroom_title = "Restroom",
  restroom_sparkle = "Spruce it up",
  restroom_sparkle_caption = "Raise the restroom's level",
  restroom_toilet = "Toilets",
  restroom_toilet_caption = "Add one more toilet",
}
