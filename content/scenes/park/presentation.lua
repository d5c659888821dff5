-- The park's sound, what is said in it, and the look of each island.
local climates = require "scenes.park.lib.climates"

return {
  object "AudioManager" { AudioManager {} },
  object "BubbleTextManager" {
    BubbleTextManager {
      keyOfAngyTicketEntrance = "bubble_entrance_full",
      keyOfAngyNoSlotToPlay = "bubble_rides_full",
      keyOfHappyAfterPlay = "bubble_after_ride",
      keyOfWC = "bubble_restroom",
      keyOfVip = "bubble_vip",
      keyOfChickman = "bubble_chicken_seller",
      keyOfFishStore = "bubble_fish_store",
    },
    BubbleTextBuildNewGame {
      keys = {
        "bubble_wish_carousel", "bubble_wish_wheel", "bubble_wish_balloon", "bubble_wish_up_down", "bubble_wish_cinema",
        "bubble_wish_river", "bubble_wish_hill_track", "bubble_wish_water_dino",
      },
    },
  },
  object "TextureManager" {
    TextureManager {
      textureDataAssets = {
        TextureDataAsset {
          Material = "island",
          TextureElements = each(climates.names, function(texture, island)
            return { IslandLevel = island, Texture2D = texture }
          end),
        },
      },
    },
  },
}
