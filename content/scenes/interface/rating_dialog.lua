-- The dialog that asks for one to five stars.
local kit = require "lib.kit"
local at = kit.at

-- The game's page in the application store, an http or https address. While it is empty nothing is opened.
local STORE_PAGE = ""
local MASCOT = portrait { model = "props/rating_sign", view = { 20, 195, 0 } }

local function star(number)
  return kit.group(tostring(number)) {
    place = at.size(92),
    Image { sprite = "icons/star_grey", mode = "KeepAspect" },
    Button {},
  }
end

return kit.group "DialogRate" {
  DialogRate { url = STORE_PAGE },
  kit.group "Dialog" {
    active = false,
    kit.backdrop "rating backdrop" {},
    kit.dialog "rating" {
      place = at.size(620, 732), color = "orange", icon = "star", key = "rating_title",
      kit.image "landscape" {
        place = at.top(0, kit.TITLE_HEIGHT + 18, 432, 288), sprite = "cards/sunny",
        kit.icon "mascot" { place = at.fill(6), icon = MASCOT },
      },
      kit.text "question" { place = at.top_strip(402, 76, 40), key = "rating_question", style = "heading", size = 28 },
      kit.hstack "stars" { place = at.top_strip(484, 100), each(5, star) },
      kit.button "SubmitRateBtn" { place = at.bottom(0, 30, 320, 92), key = "rating_submit" },
    },
  },
}
