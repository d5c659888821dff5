-- Money and gold for the asking, and a view of the graphs. It is only placed when the game is started with --dev.
local kit = require "lib.kit"
local at = kit.at

local function run(operation) return { action("Canvas", operation) } end

local function amount(input, placeholder, operation)
  return kit.hstack(placeholder) {
    place = at.line(76),
    kit.input(input) { place = at.line(72), placeholder = placeholder, onSubmit = run(operation) },
    kit.button(operation) { place = at.size(150, 76), text = "Add", onClick = run(operation) },
  }
end

local function tool(text, operation, color)
  return kit.button(operation) { place = at.line(76), text = text, color = color, onClick = run(operation) }
end

return {
  graphView = object "Graph view" { GraphView { ball = "markers/ball", line = "markers/line" } },
  button = kit.button "ShowForTest" {
    place = at.bottom(-82, 22, 96, 76), color = "slate", text = "Dev", onClick = run "ShowForTest",
  },
  panel = kit.backdrop "ForTest" {
    active = false,
    kit.dialog "Developer tools" {
      place = at.size(620, 850), color = "slate", icon = "gear", text = "Developer tools", onClose = run "HideForTest",
      kit.vstack "Tools" {
        place = at.fill(24, kit.TITLE_HEIGHT, 24, 10),
        amount("MoneyInput", "Money", "DummyTotalMoney"),
        amount("GoldInput", "Gold", "DummyTotalGold"),
        tool("Endless money", "EnableMaxMoney", "blue"),
        tool("Investor's offer", "ShowAdsRewardInvest", "blue"),
        kit.hstack "Tickets" {
          place = at.line(76), test {}, Test {}, ForFastTest {},
          kit.button "Ride" { place = at.line(76), text = "Sell a ride", onClick = action("Tickets", "BuyShooting") },
          kit.button "Entry" { place = at.line(76), text = "Sell an entry", onClick = action("Tickets", "BuyEntranceTicket") },
        },
        kit.group "Language" {
          place = at.line(76), ForTest {},
          kit.dropdown "Dropdown" {
            place = at.fill(), options = { "English", "Vietnamese" }, onChange = action("Language", "ChangeLanguage"),
          },
        },
        kit.button "Graphs" {
          place = at.line(76), text = "Show or hide the graphs", color = "blue", onClick = action("Graph view", "Toggle"),
        },
        tool("Erase the save", "ClearAllData", "red"),
      },
    },
  },
}
