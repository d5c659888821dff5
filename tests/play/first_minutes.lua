-- The player of tools/balance/ on a fresh save: the first ten minutes keep the pace that docs/balance.md promises, and
-- leave nothing in the player's log, which shows what is for developers only with --verbose.
-- options: --fps 20
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
package.path = package.path .. ";" .. here .. "../../tools/balance/?.lua"

local game = require "lib.game"
local player = require "player"

player.begin()
local figures = player.play_island(10.5)

local function expect_within(what, value, least, most)
  assert(value and value >= least and value <= most, ("%s: %s, not %g to %g"):format(what, value, least, most))
end

expect_within("minutes to the second attraction", figures.built.GROUND_FERRIS, 1, 5)
expect_within("minutes to the first egg machine", figures.first_eggs, 1, 10)
expect_within("seconds with nothing to buy", figures.longest_wait, 0, 60)
expect_within("the share of seats taken", figures.riders / figures.seats, 0.6, 1)
expect_within("the share of angry guests", (figures.angry_at_entrance + figures.angry_in_park) / figures.visits, 0, 0.2)
expect_within("guests in the first five minutes", figures.windows[1].guests, 30, 80)
for _, window in ipairs(figures.windows) do expect_within("earned over shown", window.earned / window.shown, 0.5, 2) end
game.expect_no_faults()
game.expect_equal(table.concat(log(), "\n"), "", "the player's log")
