-- Draws the income of some plays over time, as an SVG.
local WIDTH, HEIGHT = 900, 460
local LEFT, RIGHT, TOP, BOTTOM = 70, 20, 50, 50
local COLORS = { "#1f8a9e", "#e07b28", "#7a55c7" }
--- The game's names for the powers of a thousand.
local SUFFIXES = { [0] = "", "k", "M", "B", "T", "q", "Q", "s", "S" }

--- `plays` each have a `name` and their `islands`' figures.
return function(plays)
  local hours, powers = 1, 1
  for _, play in ipairs(plays) do
    play.points, play.arrivals = {}, {}
    local start = 0
    for island, figures in ipairs(play.islands) do
      play.arrivals[island] = start
      for _, window in ipairs(figures.windows) do
        table.insert(play.points, { hour = start + window.minute / 60, earned = window.earned, shown = window.shown })
        powers = math.max(powers, math.ceil(math.log(window.earned, 1000)))
      end
      start = start + figures.minutes / 60
    end
    hours = math.max(hours, math.ceil(start))
  end

  local function x(hour) return LEFT + (WIDTH - LEFT - RIGHT) * hour / hours end
  local function y(income)
    return HEIGHT - BOTTOM - (HEIGHT - TOP - BOTTOM) * (math.log(income, 1000) - 1) / (powers - 1)
  end
  local svg = {}
  local function add(format, ...) table.insert(svg, format:format(...)) end
  local function text(at_x, at_y, anchor, words, color)
    add('<text x="%.0f" y="%.0f" text-anchor="%s" fill="%s">%s</text>', at_x, at_y, anchor, color or "#444", words)
  end
  local function curve(points, field, style)
    local corners = {}
    for index, point in ipairs(points) do corners[index] = ("%.1f,%.1f"):format(x(point.hour), y(point[field])) end
    add('<polyline fill="none" stroke-linejoin="round" %s points="%s"/>', style, table.concat(corners, " "))
  end

  add('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="13">',
    WIDTH, HEIGHT)
  add('<rect width="%d" height="%d" fill="#fff"/>', WIDTH, HEIGHT)
  for island, arrival in ipairs(plays[1].arrivals) do
    local width = x(plays[1].islands[island].minutes / 60) - LEFT
    add('<rect x="%.1f" y="%d" width="%.1f" height="%d" fill="%s"/>', x(arrival), TOP, width, HEIGHT - TOP - BOTTOM,
      island % 2 == 1 and "#f3f0e6" or "#fbfaf5")
    text(x(arrival) + width / 2, TOP + 16, "middle", island, "#999")
  end
  for power = 1, powers do
    add('<path d="M%d %.1fH%d" stroke="#ddd"/>', LEFT, y(1000.0 ^ power), WIDTH - RIGHT)
    text(LEFT - 8, y(1000.0 ^ power) + 4, "end", "1" .. SUFFIXES[power])
  end
  for hour = 0, hours, 2 do text(x(hour), HEIGHT - BOTTOM + 18, "middle", hour) end
  text(x(hours / 2), HEIGHT - 10, "middle", "hours of play; the bands are the islands of " .. plays[1].name)
  text(LEFT, 30, "start", "Money earned per minute (dashed: what the screens show)")

  curve(plays[1].points, "shown", 'stroke="#555" stroke-dasharray="3 3"')
  for index, play in ipairs(plays) do
    local color = COLORS[(index - 1) % #COLORS + 1]
    curve(play.points, "earned", ('stroke="%s" stroke-width="1.5"'):format(color))
    text(WIDTH - RIGHT - 70 * (#plays - index), 30, "end", play.name, color)
  end
  add("</svg>\n")
  return table.concat(svg, "\n")
end
