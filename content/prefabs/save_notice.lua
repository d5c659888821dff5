-- Tells the player what became of a save that could not be read. There is one for each such `SaveRecovery`.
local kit = require "lib.kit"
local at = kit.at

local ABOVE_EVERYTHING = 2000

local function notice(key)
  return object "SaveNotice" {
    Canvas { order = ABOVE_EVERYTHING },
    kit.backdrop "notice backdrop" {},
    kit.dialog "notice window" {
      place = at.size(620, 440), color = "orange", key = "save_damaged", closes = false,
      kit.text "SaveNoticeTxt" { place = at.fill(40, kit.TITLE_HEIGHT + 16, 40, 140), style = "body", key = key },
      kit.button "SaveNoticeBtn" {
        place = at.bottom(0, 32, 280, 88), color = "green", key = "save_go_on",
        onClick = { action("SaveNotice", "SetActive", false) },
      },
    },
  }
end

return {
  UsedLastGoodCopy = notice "save_restored",
  StartedAfresh = notice "save_lost",
}
