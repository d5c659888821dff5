-- Numbers with their units and labels, as the game writes them. %1 and %2 stand for the numbers.
return {
  unit_per_minute = "%1/min",
  unit_per_minute_upper = "%1 / MIN",
  unit_per_second = "%1/s",
  unit_level_short = "Lv %1",
  unit_hours_upper = "%1 U",
  unit_level_upper = "LEVEL %1",
  unit_seconds_upper = "%1 S",
  unit_minutes_seconds = "%1 min %2 s",
  unit_seconds = "%1 s",
  unit_doubled = "X2 %1",
  unit_revenue_bonus = "WINSTBONUS: %1%",
  unit_percent_plus = "+%1%",
  unit_percent = "%1%",
  full_stop = ".",
}
