-- Numbers with their units and labels, as the game writes them. %1 and %2 stand for the numbers.
return {
  unit_per_minute = "%1/мин",
  unit_per_minute_upper = "%1 / МИН",
  unit_per_second = "%1/с",
  unit_level_short = "Ур. %1",
  unit_hours_upper = "%1 Ч",
  unit_level_upper = "УРОВЕНЬ %1",
  unit_seconds_upper = "%1 С",
  unit_minutes_seconds = "%1 мин %2 с",
  unit_seconds = "%1 с",
  unit_doubled = "X2 %1",
  unit_revenue_bonus = "БОНУС ДОХОДА: %1%",
  unit_percent_plus = "+%1%",
  unit_percent = "%1%",
  full_stop = ".",
}
