-- The pictures and templates that several screens share.
local attractions = require "data.attractions"
local languages = require "scenes.interface.lib.languages"
local machinePicture = require "scenes.interface.figures.machine_picture"
local ridePictures = require "scenes.park.lib.ride_pictures"

return object "SpriteManager" {
  SpriteManager {
    x2Profit = "offers/x2_profit", x2ProfitEnable = "offers/x2_profit_running",
    lstNewGameUiBg = { "cards/locked", "cards/sunny" },
    lstIconNewGameUi = each(attractions.lstGameInParkContentData, function(ride)
      return ridePictures[ride.constructionType]
    end),
    lstQuestIcon = { "icons/gift", "icons/quest" }, lstIconRewardQuest = { "icons/money", "icons/gold" },
    musicOn = "icons/music_on", musicOff = "icons/music_off", soundOn = "icons/sound_on", soundOff = "icons/sound_off",
    starGray = "icons/star_grey", starYellow = "icons/star",
    eggNormal = "eggs/hatching/normal", eggSpecial = "eggs/hatching/special", eggCollector = "eggs/hatching/collector",
    explosion = "eggs/hatching/explosion",
    EggNormalMachine = machinePicture "normal", EggSpecialMachine = machinePicture "special",
    lstFlag = each(languages, function(language) return language.flag end),
  },
}
