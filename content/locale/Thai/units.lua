-- Numbers with their units and labels, as the game writes them. %1 and %2 stand for the numbers.
return {
  unit_per_minute = "%1/นาที",
  unit_per_minute_upper = "%1 / นาที",
  unit_per_second = "%1/วิ",
  unit_level_short = "Lv.%1",
  unit_hours_upper = "%1 ชม.",
  unit_level_upper = "เลเวล %1",
  unit_seconds_upper = "%1 วิ",
  unit_minutes_seconds = "%1 นาที %2 วิ",
  unit_seconds = "%1 วิ",
  unit_doubled = "X2 %1",
  unit_revenue_bonus = "โบนัสรายได้: %1%",
  unit_percent_plus = "+%1%",
  unit_percent = "%1%",
  full_stop = "",
}
