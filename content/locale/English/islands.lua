-- The island list and the banner over a new island.
return {
  islands_title = "Islands",
  islands_how = "Start afresh on a new island, with a new ride and far more income. Gold and figures come along!",
  islands_buy = "Set sail",
  islands_here = "You are here",
  islands_sold = "Sold",
  islands_total = "In all",
  islands_hidden = "Uncharted waters",
  islands_hidden_how = "Who knows what lies beyond the mist?",
  islands_welcome = "Welcome to",
  revenue_upper = "INCOME BONUS",
}
