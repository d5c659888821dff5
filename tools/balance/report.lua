-- Sums up plays that play.lua has measured: prints their figures as Markdown, and plots their income.
--
--   playtest tools/balance/report.lua PLOT.svg FOLDER...
local files = require "files"
local plot = require "plot"

local RIDES = assets("ListGameInParkData")[1].lstGameInParkContentData
local ISLANDS = #assets("IslandData")[1].lstIslandData

local plays = {}
for index = 2, #arg do
  local play = { name = arg[index]:match("([^/]+)/*$"):gsub("-", " "), islands = {} }
  repeat
    local figures = files.read(files.figures(arg[index], #play.islands + 1))
    table.insert(play.islands, figures)
  until not figures
  table.insert(plays, play)
end

local function percent(part, whole) return ("%.0f%%"):format(100 * part / whole) end
local function minutes(value) return value and ("%.1f"):format(value) or "never" end

--- The least, the middle and the greatest of what was earned for each unit that the screens showed.
local function earned_over_shown(figures)
  local ratios = {}
  for index, window in ipairs(figures.windows) do ratios[index] = window.earned / window.shown end
  table.sort(ratios)
  return ("%.1f / %.1f / %.1f"):format(ratios[1], ratios[(#ratios + 1) // 2], ratios[#ratios])
end

local function spans_within_twice(play)
  local within, all = 0, 0
  for _, figures in ipairs(play.islands) do
    for _, window in ipairs(figures.windows) do
      local ratio = window.earned / window.shown
      within, all = within + (ratio >= 0.5 and ratio <= 2 and 1 or 0), all + 1
    end
  end
  return within, all
end

local function held_back(figures)
  local shares = {}
  for index, limit in ipairs { "parking", "booths", "seats", "queues" } do
    shares[index] = ("%.1f"):format(figures.held_back[limit] / 60)
  end
  return table.concat(shares, " / ")
end

local function newest_ride(figures)
  for number = #RIDES, 1, -1 do
    local kind = RIDES[number].constructionType
    if figures.built[kind] then return ("%.0f min, level %d"):format(figures.built[kind], figures.levels[kind]) end
  end
end

local COLUMNS = {
  { "minutes", function(f) return ("%.0f"):format(f.minutes) end },
  { "newest ride", newest_ride },
  { "nothing to buy", function(f) return ("%.0f s"):format(f.longest_wait) end },
  { "longest saving", function(f) return ("%.1f min"):format(f.longest_saving / 60) end },
  { "held back, min", held_back },
  { "seats taken", function(f) return percent(f.riders, f.seats) end },
  { "over half full", function(f) return percent(f.well_filled, f.rides) end },
  { "angry", function(f) return percent(f.angry_at_entrance + f.angry_in_park, f.visits) end },
  { "earned / shown", earned_over_shown },
  { "guests a minute", function(f) return ("%.0f"):format(f.visits / f.minutes) end },
  { "egg machines", function(f) return f.bought.eggs or 0 end },
}

local function print_row(first, cell)
  local cells = { first }
  for _, column in ipairs(COLUMNS) do table.insert(cells, (cell(column))) end
  print("| " .. table.concat(cells, " | ") .. " |")
end

for _, play in ipairs(plays) do
  local first = play.islands[1]
  local total, reached = first.tutorial_minutes, math.min(#play.islands + 1, ISLANDS)
  for island = 1, reached - 1 do total = total + play.islands[island].minutes end
  print(("**%s.** The tutorial takes %s minutes. The second attraction comes %s minutes after it, the first eggs")
    :format(play.name, minutes(first.tutorial_minutes), minutes(first.built[RIDES[2].constructionType])))
  print(("%s minutes after it, and island %d after %.1f hours."):format(minutes(first.first_eggs), reached, total / 60))
  print(("The screens are within a factor of two in %d of %d spans.\n"):format(spans_within_twice(play)))
  print_row("island", function(column) return column[1] end)
  print_row("---", function() return "---" end)
  for island, figures in ipairs(play.islands) do print_row(island, function(column) return column[2](figures) end) end
  print()
  for _, line in ipairs(play.islands[#play.islands].errors) do print("Logged: " .. line) end
end
files.write_text(arg[1], plot(plays))
