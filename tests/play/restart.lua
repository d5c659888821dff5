-- Quitting saves the money; a kill loses only what the game had not stored yet.
-- run: quit
-- run: killed
-- run: last
local game = require "lib.game"

local MONEY = 1e30

game.start()
if arg[1] == "quit" then
  set_money(MONEY)
elseif arg[1] == "killed" then
  assert(money() >= MONEY * 0.999, "quitting lost the money")
  set_gold(77)
  frames(1)
  set_money(MONEY * 2)
  kill()
else
  game.expect_equal(gold(), 77, "the gold")
  assert(money() >= MONEY * 0.999 and money() < MONEY * 1.5, "the kill was taken for a quit")
end
game.expect_no_faults()
