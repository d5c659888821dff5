-- Numbers with their units and labels, as the game writes them. %1 and %2 stand for the numbers.
return {
  -- Money or guests a minute.
  unit_per_minute = "%1/min",
  -- In the statistics' summary.
  unit_per_minute_upper = "%1 / MIN",
  -- The car park's fee.
  unit_per_second = "%1/s",
  -- The level at which seats unlock, in a small box.
  unit_level_short = "Lv%1",
  -- The offline allowance on its chip.
  unit_hours_upper = "%1H",
  -- The restroom's level.
  unit_level_upper = "LEVEL %1",
  -- The restroom's wait.
  unit_seconds_upper = "%1S",
  -- A campaign's time left.
  unit_minutes_seconds = "%1m %2s",
  -- A campaign's time left, under a minute.
  unit_seconds = "%1s",
  -- The doubled offline offer, before its amount.
  unit_doubled = "X2 %1",
  -- An island's bonus on its banner.
  unit_revenue_bonus = "INCOME BONUS: %1%",
  -- A bonus, and a share.
  unit_percent_plus = "+%1%",
  unit_percent = "%1%",
  -- Ends a sentence that ends with a number, as a figure's bonus does; Thai writes none.
  full_stop = ".",
}
