-- The park manager's three tabs, and the short statistics.
return {
  manager_title = "Park Manager",
  manager_tab_build = "Build",
  manager_tab_marketing = "Marketing",
  manager_tab_stats = "Statistics",

  build = "Build",
  -- An island's name follows.
  game_available = "Comes with",
  build_open = "Open!",
  build_visit = "See islands",
  build_coming_soon = "Coming soon",
  build_coming_soon_caption = "Something is hatching...",

  marketing_invitation = "Spread the word and more cars will come!",
  marketing_visitors = "More visitors",
  marketing_minutes = "Minutes",
  marketing_start = "Start campaign",
  marketing_running = "A campaign is running!",

  stats_earnings = "Earnings",
  stats_rides = "Attractions",
  stats_entrance = "Entrance",
  stats_parking = "Car park",
  stats_visitors = "Visitors",
  stats_visitor_rate = "Arrivals",
  stats_seats = "Ride seats",
  stats_queues = "At the booths",
  stats_free_parking = "Free parking",
  stats_level = "Level",
  stats_ticket = "Ticket",
  stats_capacity = "Capacity",
  best_ride = "Best ride",
  least_profit = "Earns least",
}
