-- Numbers with their units and labels, as the game writes them. %1 and %2 stand for the numbers.
return {
  unit_per_minute = "%1/分钟",
  unit_per_minute_upper = "%1 / 分钟",
  unit_per_second = "%1/秒",
  unit_level_short = "%1级",
  unit_hours_upper = "%1小时",
  unit_level_upper = "等级 %1",
  unit_seconds_upper = "%1秒",
  unit_minutes_seconds = "%1分%2秒",
  unit_seconds = "%1秒",
  unit_doubled = "×2 %1",
  unit_revenue_bonus = "收入加成：%1%",
  unit_percent_plus = "+%1%",
  unit_percent = "%1%",
  full_stop = "。",
}
