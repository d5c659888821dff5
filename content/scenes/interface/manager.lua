-- The park manager: one window for the build, marketing and statistics tabs. The tabs work while it is closed, so they
-- lie beside its group and not in it.
local kit = require "lib.kit"
local slides = require "lib.booster_slides"
local at = kit.at

-- It leaves the counters in sight.
local WINDOW = at.fill(14, 266, 14, 10)
local TABS_HEIGHT = 104
local PAGE = at.fill(0, kit.TITLE_HEIGHT + TABS_HEIGHT, 0, 22)

local function tab(name, key, icon, color)
  return kit.tab(name) { key = key, icon = icon, color = color, names = { selected = "TabWhiteImg" } }
end

local function page(name, component, content)
  return kit.group(name) {
    place = PAGE,
    component,
    kit.group(name .. "Group") { active = false, CanvasGroup {}, content },
  }
end

return kit.group "ThemeParkManagerInfoPopup" {
  place = WINDOW,
  ThemeParkManagerInfoPopup {},
  kit.group "PopupGroupManager" {
    active = false,
    kit.backdrop "manager backdrop" { color = kit.colors.haze },
    kit.card "manager paper" { radius = 32 },
    kit.tabs "manager tabs" {
      place = at.top_strip(kit.TITLE_HEIGHT + 22, 80, 16),
      tab("BuildingTabBtn", "manager_tab_build", "hammer", "orange"),
      tab("MarketingTabBtn", "manager_tab_marketing", "megaphone", "pink"),
      tab("StatsTabBtn", "manager_tab_stats", "chart", "blue"),
    },
  },
  kit.title_bar "TopBarObj" {
    active = false, color = "teal", icon = "ranger", key = "manager_title", names = { title = "TitlePopup" },
  },
  page("BuildingManagerPopup", BuildingManagerInfoPopup {},
       kit.list "build cards" { columns = 2, padding = { 18, 6 }, names = { content = "ContentListGameInPark" } }),
  page("MarketingPopup", MarketingInfoPopup { rangeMoveCountDown = slides.countdown },
       require "scenes.interface.manager.marketing"),
  page("StatsPopup", StatsInfoPopup {}, require "scenes.interface.manager.statistics"),
}
