-- Numbers with their units and labels, as the game writes them. %1 and %2 stand for the numbers.
return {
  unit_per_minute = "%1/phút",
  unit_per_minute_upper = "%1 / PHÚT",
  unit_per_second = "%1/giây",
  unit_level_short = "Cấp %1",
  unit_hours_upper = "%1 H",
  unit_level_upper = "CẤP %1",
  unit_seconds_upper = "%1 GIÂY",
  unit_minutes_seconds = "%1 phút %2 giây",
  unit_seconds = "%1 giây",
  unit_doubled = "X2 %1",
  unit_revenue_bonus = "THƯỞNG THU NHẬP: %1%",
  unit_percent_plus = "+%1%",
  unit_percent = "%1%",
  full_stop = ".",
}
