-- What the constructions' popups are made of. From the top: the title, a level bar, a strip of figures, the purchases.
local kit = require "lib.kit"
local widgetEffects = require "lib.widget_effects"
local at = kit.at

local HEIGHT, FOOT, SIDE = 640, 10, 14
-- A sheet rests this far below where it is seen.
local SLIDE = 200

local sheet = { MARGIN = 18, LEVEL_Y = 98, FIGURES_Y = 182, PURCHASES_Y = 252 }

--- Where a sheet is seen.
function sheet.place(height) return at.bottom_strip(FOOT, height or HEIGHT, SIDE) end

--- A sheet that slides in, over a backdrop that closes it.
function sheet.sliding(fields)
  return {
    kit.backdrop "BgClosePopup" { active = false, color = kit.colors.clear },
    kit.sheet "PopupGroup"(with(fields, {
      active = false, place = at.bottom_strip(FOOT - SLIDE, HEIGHT, SIDE),
      CanvasGroup {},
      PopupAnim { rangeMove = SLIDE },
    })),
  }
end

--- The stars and the ring that answer a purchase.
function sheet.sparkle(name)
  return { widgetEffects.ring(name .. "CircleParticle") {}, widgetEffects.stars(name .. "StarParticle") {} }
end

--- The level and the goal, by the names of their texts, above a bar that leaves `room` on its right.
function sheet.level(fields)
  return kit.group "level" {
    place = at.top_strip(sheet.LEVEL_Y, 72, 24, fields.room or 24),
    kit.text(fields.level) { place = at.top_left(0, 0, 260, 38), style = "heading", size = 28, align = "Left" },
    kit.text(fields.goal) { place = at.top_right(0, 4, 240, 34), style = "caption", size = 23, align = "Right" },
    kit.bar "level bar" {
      place = at.bottom_strip(0, 32), color = fields.color, names = { fill = "BgFillAmount" },
      fields.caption or false,
      kit.group "SlideBarRtf" { place = at.size(0), sheet.sparkle "SlideBar" },
    },
  }
end

--- A strip of figures, each { icon, the name of its text, its width unless it takes a share of the rest }.
function sheet.figures(figures, y)
  return kit.hstack "figures" {
    place = at.top_strip(y or sheet.FIGURES_Y, 60, sheet.MARGIN), spacing = 8,
    each(figures, function(figure)
      local icon, name, width = table.unpack(figure)
      return kit.chip(icon .. " figure") {
        place = width and at.size(width, 60) or at.line(60), icon = icon, names = { value = name },
      }
    end),
  }
end

function sheet.purchases(rows)
  return kit.vstack "purchases"(with(rows, {
    place = at.fill(sheet.MARGIN, sheet.PURCHASES_Y, sheet.MARGIN, 22), spacing = 12, align = { 0.5, 1 },
  }))
end

--- What makes a button ask for one of a construction's upgrades.
function sheet.request(constructionType, flag)
  return ButtonUpgrade { constructionType = constructionType, [flag] = true }
end

return sheet
