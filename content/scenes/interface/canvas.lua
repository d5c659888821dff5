-- The interface over the park. What comes later lies on top, and names are looked up in this order.
--
-- Who has which part of the screen, in canvas units:
--   top, 0 to 180           the row of quest cards, with their claim buttons
--   top, 196 to 256         the two counters
--   left, from 270 down     countdown panels, 62 each
--   right, 276 to 550       the display's quests, figures and settings buttons
--   right, 158 to 510 up    the boosters' buttons
--   bottom, 0 to 160        the display's build, marketing and islands buttons
local islands = require "scenes.interface.islands"
local kit = require "lib.kit"
local quests = require "scenes.interface.quests"
local titlePicture = require "lib.title_picture"
local developer = development and require "scenes.interface.developer_panel"

return object "Canvas" {
  Canvas {},
  UIController {},
  GamePlayUI(development and { forTest = "ForTest", moneyInput = "MoneyInput", goldInput = "GoldInput" } or {}),

  -- What always lies over the park.
  require "scenes.interface.display",
  developer and developer.button,
  developer and developer.graphView,
  require "scenes.interface.booster_buttons",

  -- The popups. Each is always active, and shows and hides a group of its own.
  kit.group "ConstructionManager" {
    ConstructionInfoPopupManager {
      carParkInfoPopup = "ParkingInfoPopup", entranceTicketInfoPopup = "EntranceTicketInfoPopup",
      gameInParkInfoPopup = "GameInParkInfoPopup", restroomInfoPopup = "RestroomInfoPopup",
      themeParkManagerInfoPopup = "ThemeParkManagerInfoPopup",
    },
    -- The quest cards lie below every other popup.
    quests.quests,
    require "scenes.interface.reward_showers",

    -- The constructions' sheets.
    require "scenes.interface.restroom_popup",
    require "scenes.interface.car_park_popup",
    require "scenes.interface.entrance_popup",
    require "scenes.interface.attraction_popup",

    -- The screens, which cover them.
    require "scenes.interface.short_statistics",
    require "scenes.interface.manager",
    quests.daily,
    islands.list,
    islands.banner,
    require "scenes.interface.figures.collection",
    require "scenes.interface.figures.shop",
  },

  -- Dialogs, and then the tutorial.
  require "scenes.interface.offer_dialog",
  -- The settings and the rating have a "Dialog" too, which must not be the first of that name.
  require "scenes.interface.settings",
  require "scenes.interface.money_format",
  require "scenes.interface.rating_dialog",
  require "scenes.interface.tutorial",

  -- Above everything.
  developer and developer.panel,
  kit.backdrop "IgnoreClickImg" { active = false, color = kit.colors.clear },
  kit.backdrop "LoadingAnim" { Canvas { order = 900 }, titlePicture() },
  require "scenes.interface.internet_dialog",
}
