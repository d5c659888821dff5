-- The offer dialog and the boosters' buttons.
return {
  watch_video_title_more_money_remove_ads = "An investor is here!",
  watch_video_title_more_coins_remove_ads = "A golden gift!",
  watch_video_title_vip_remove_ads = "VIP guests ahoy!",
  watch_video_title_free_checkin_remove_ads = "Express entry!",
  watch_video_title_acceleration_remove_ads = "Full speed ahead!",
  watch_video_title_x2_revenue_remove_ads = "Double income!",
  watch_video_title_x2_money_remove_ads = "Welcome back!",
  offer_title_offline_plain = "While you were away",

  offer_money = "He simply adores your park, and wants to help it grow bigger.",
  offer_gold = "He has sold a pearl and saved you a share.",
  offer_ship = "Call the sea giant to land VIP guests. They pay triple for every ticket!",
  offer_check_in = "Long lines? Wave every guest straight through the booths for a while.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Every ride runs twice as fast for 1 min.",
  offer_revenue = "Everything in the park earns twice as much for a while.",
  offer_offline = "Your park earned this while you were away. Double it for free!",
  offer_offline_plain = "The dinosaurs kept the park open for you.",

  offer_accept = "Accept",
  offer_call = "Call them",
  offer_start = "Let's go",
  offer_double = "Double it",
  offer_collect = "Collect",
  offer_decline = "No, thanks",

  offer_button_investor = "Gift",
  offer_button_ship = "VIP",
  offer_button_check_in = "Express",
}
