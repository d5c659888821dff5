-- A row of the island list: its picture above its name, its bonus and, while it is for sale, its price.
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors
local PICTURE = require("models.islands.lib.postcard").SIZE

local MARGIN = 10
local FOOT_TOP = MARGIN + PICTURE[2] + 6
local BUTTON_ROOM = 232

return kit.panel "IslandItemUI" {
  place = at.line(FOOT_TOP + 108),
  IslandItemUI {},
  kit.group "picture" {
    place = at.top(0, MARGIN, table.unpack(PICTURE)),
    kit.icon "IconImg" { place = at.size(table.unpack(PICTURE)) },
    kit.image "SoldState" {
      color = colors.ink .. "70",
      kit.panel "sold stamp" {
        place = at.size(230, 76), rotation = { 0, 0, 8 }, color = colors.faces.red, radius = 16, catchesTaps = false,
        kit.text "sold label" {
          place = at.fill(10, 2), style = "title", on = "red", key = "islands_sold", upperCase = true,
        },
      },
    },
    kit.image "picture corners" { sprite = "islands/corners" },
  },
  kit.text "TitleTxt" {
    place = at.top_strip(FOOT_TOP, 46, 20, BUTTON_ROOM), style = "heading", size = 34, align = "Left", localized = true,
  },
  kit.tag "bonus" {
    place = at.top_left(18, FOOT_TOP + 48, 150, 46), text = "", names = { label = "MultiplierTxt" },
  },
  kit.panel "EarningContent" {
    place = at.top_left(176, FOOT_TOP + 48, 222, 46), color = colors.sand, radius = 16,
    kit.text "total label" { place = at.fill(12, 0, 122, 0), style = "caption", align = "Left", key = "islands_total" },
    kit.text "ContentTxt" { place = at.right(10, 0, 114, 46), align = "Right", wrap = false },
  },
  kit.group "YouAreHere" {
    place = at.bottom_right(14, 22, 208, 68),
    kit.tag "here tag" { place = at.fill(), color = colors.mint },
    kit.icon "here icon" { place = at.left(8, 0, 44), icon = "islands/pin" },
    kit.text "here label" { place = at.fill(52, 2, 6, 2), color = colors.leaf, size = 22, key = "islands_here" },
  },
  kit.price_button "OpenNewIslandBtn" {
    place = at.bottom_right(12, 6, 212, 96), key = "islands_buy", names = { price = "PriceTxt" },
    ButtonUpgrade { constructionType = "BUY_NEW_ISLAND" },
  },
}
