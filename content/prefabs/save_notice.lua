-- Tells the player what became of a save that could not be read or found. There is one for each such `SaveRecovery`.
local kit = require "lib.kit"

local ABOVE_EVERYTHING = 2000

local function notice(key, title)
  return object "SaveNotice" {
    Canvas { order = ABOVE_EVERYTHING },
    kit.backdrop "notice backdrop" {},
    kit.notice "notice window" {
      key = title or "save_damaged", icon = "island", warns = true, textKey = key, textName = "SaveNoticeTxt",
      accept = { name = "SaveNoticeBtn", key = "save_go_on", onClick = { action("SaveNotice", "SetActive", false) } },
    },
  }
end

return {
  UsedLastGoodCopy = notice "save_restored",
  StartedAfresh = notice "save_lost",
  FoundOnlyTheCopy = notice("save_found_copy", "save_missing"),
}
