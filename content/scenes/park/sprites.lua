-- The pictures and templates that several screens share.
return object "SpriteManager" {
  SpriteManager {
    x2Profit = "offers/x2_profit", x2ProfitEnable = "offers/x2_profit_running",
  },
}
