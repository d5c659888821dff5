-- The restroom's levels and toilets. A toilet's price is shown as a plain number, so it stays short.
return RestroomData {
  LevelMax = 20,
  CostBase = 40,
  Rate = 1.6,
  MaxToilet = 8,
  LstPriceToilet = { 50, 150, 400, 1000, 2500, 7500, 20000, 60000 },
}
