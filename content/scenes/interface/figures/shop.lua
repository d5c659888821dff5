-- The shop: a card for each egg machine, the popup that sells one, and the hatching of its eggs.
local detail = require "scenes.interface.figures.detail"
local kit = require "lib.kit"
local machinePicture = require "scenes.interface.figures.machine_picture"
local rarities = require "lib.rarities"
local spotlight = require "lib.spotlight"
local at = kit.at

-- Below the gold counter, which stays in sight. A machine's window covers the shop's exactly.
local WINDOW = at.top_strip(266, 1004, 14)

local rocking = Clip {
  seconds = 2.4, swing(child ".", { 0, 0, 2 }), pulse(child ".", { 0.015, -0.015, 0 }, { times = 2 }),
}

local function price(name, face)
  return {
    kit.icon "gold" { place = at.center(-66, 5, 56), icon = "gold" },
    kit.text(name) { place = at.center(34, 5, 130, 64), style = "title", size = 44, on = face, wrap = false },
  }
end

--- `name` is "Normal" or "Special"; the card shows the fragments of the commonest `kinds` rarities.
local function card(name, rarity, kinds)
  return kit.panel(("Bg%sMachineEvent"):format(name)) {
    place = at.line(392), color = kit.colors.faces[rarity.face], radius = 30,
    Button {},
    kit.panel "card face" { place = at.fill(5, 5, 5, 9), color = rarity.card, radius = 26 },
    spotlight.rays(at.center(-158, 2, 380), rarity.glow, 24),
    kit.icon "machine" { place = at.center(-158, 2, 320, 360), icon = machinePicture(rarity.name), animate(rocking) },
    kit.text "card title" {
      place = at.top_right(16, 22, 310, 116), style = "title", size = 44, on = rarity.face,
      key = rarity.name .. "_pet_pack",
    },
    kit.hstack "card fragments" {
      place = at.right(16, -2, 310, 88), spacing = 4,
      each(kinds, function(index)
        return kit.icon "fragment" { place = at.size(88), icon = rarities[index].fragment }
      end),
    },
    kit.image(("Open%sMachineBtn"):format(name)) {
      place = at.bottom_right(40, 28, 262, 100), sprite = "skins/button_green", catchesTaps = true,
      price(name .. "PriceTxt", "green"),
      kit.badge(("Notification%sMachine"):format(name)) {},
    },
  }
end

local function contents(rarity, names)
  return kit.panel(names.panel or rarity.name .. " contents") {
    place = at.size(204, 150), color = rarity.card,
    kit.icon(names.icon or "fragment") { place = at.top_left(14, 16, 80), icon = rarity.fragment },
    kit.text(names.count) { place = at.top_right(12, 26, 94, 64), style = "title", on = rarity.face, wrap = false },
    kit.text "rarity" { place = at.bottom_strip(10, 40, 8), key = rarity.key, wrap = false },
  }
end

local machinePopup = kit.group "InfoMachinePopup" {
  MachineInfoPopup {},
  kit.group "MachinePopupGroup" {
    active = false,
    kit.backdrop "BgFadeOut" { color = kit.colors.clear, Button { presses = false } },
    kit.dialog "machine dialog" {
      place = WINDOW, color = "purple", icon = "egg", onClose = { action("BgFadeOut", "Click") },
      names = { title = "TitleTxtMachine", close = "CloseMachineBtn" },
      spotlight.rays(at.center(0, 176, 480), "ffd23f", 24),
      kit.group "machine stand" {
        place = at.center(0, 172, 360), scale = 1.25,
        kit.icon "EggIconImg" { place = at.size(360), animate(rocking) },
      },
      kit.text "DescriptionTxt" { place = at.bottom_strip(326, 92, 30), size = 27 },
      kit.hstack "RewardFigure" {
        place = at.bottom_strip(166, 150, 20),
        contents(rarities.NORMAL, { count = "InfoNormalTxt", icon = "EpicSpr" }),
        contents(rarities.SPECIAL, { count = "InfoSpecialTxt" }),
        contents(rarities.COLLECTOR, { count = "InfoCollectorTxt", panel = "CollectorInfo" }),
      },
      kit.button "BuyMachineBtn" {
        place = at.bottom(0, 32, 460, 110),
        kit.text "buy label" { place = at.fill(20, 2, 226, 12), style = "title", on = "green", key = "shop_hatch" },
        kit.group "buy price" { place = at.right(10, 0, 220, 110), price("PriceTxt", "green") },
        kit.badge "NotificationMachine" {},
      },
    },
  },
  kit.group "AnimMachine" {
    position = { 0, -70, 0 }, scale = 1.25,
    MachineAnim { nests = each(rarities, function(rarity) return ("eggs/hatching/%s_nest"):format(rarity.name) end) },
    kit.backdrop "Bg" { active = false },
  },
}

return kit.group "ShopInfoPopup" {
  ShopInfoPopup {},
  EpicMachineController {},
  kit.group "PopupGroup" {
    active = false,
    spotlight.backdrop("shop light", rarities.SPECIAL, 0),
    kit.dialog "shop" {
      place = WINDOW, color = "orange", icon = "shop", key = "shop_title",
      names = { close = "ClosePopupBtn" },
      kit.vstack "machines" {
        place = at.fill(18, kit.TITLE_HEIGHT + 16, 18, 24), spacing = 14,
        card("Normal", rarities.NORMAL, 2),
        card("Special", rarities.SPECIAL, 3),
        kit.text "gold hint" { place = at.line(52), style = "caption", size = 24, key = "shop_hint" },
      },
    },
  },
  machinePopup,
  detail("DetailEpicAnimGroup", { fromEgg = true }),
}
