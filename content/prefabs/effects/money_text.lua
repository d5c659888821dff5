-- The amount that rises from where money was earned.
return object "moneyText" {
  Canvas { inWorld = true, order = 2 },
  Text { size = 40, outline = 5, outlineColor = "1f8a3d", shadow = { 0, -3 }, shadowColor = "14602a" },
  MoneyEffect {},
}
