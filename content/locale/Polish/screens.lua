-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Poziom",
  max = "MAKS",
  construction_buy = "Kup",
  construction_bought = "Na służbie",
  construction_build = "Zbuduj",

  car_park_title = "Parking",
  car_park_places = "Miejsca dla aut",
  car_park_places_caption = "Więcej miejsc, więcej aut",
  car_park_camera = "Kamera",
  car_park_camera_caption = "Zwiększa dochód z parkingu",
  car_park_guard = "Ochroniarz",
  car_park_guard_caption = "Za ochronę płacą więcej",

  entrance_title = "Wejście",
  entrance_build = "Nowa kasa",
  entrance_build_caption = "Wpuszczaj więcej gości naraz",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Obsługa <sprite=4>",
  booth_good = "Luźno",
  booth_normal = "Spory ruch",
  booth_overloaded = "Tłok",

  attraction_ticket = "Cena biletu",
  attraction_seat = "Miejsca",
  attraction_queue = "Kolejka",
  attraction_hold = "Przytrzymaj przycisk",
  attraction_level_up = "Nowy poziom!",
  attraction_developments = "Etapy",
  attraction_opening = "Dzień otwarcia",

  restroom_title = "Toaleta",
  restroom_sparkle = "Na wysoki połysk",
  restroom_sparkle_caption = "Podnieś poziom toalety",
  restroom_toilet = "Kabiny",
  restroom_toilet_caption = "Dodaj jeszcze jedną kabinę",

  -- The buttons at the foot of the screen.
  display_build = "Buduj",
  display_marketing = "Reklama",
  display_islands = "Wyspy",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Figurki",
  figures_whole_park = "Cały park",
  figures_get = "Zdobądź figurki",
  figures_new = "NOWA!",
  figures_next = "Dalej",
  figures_back = "Wróć",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "do kolekcji",

  rarity_normal = "Zwykła",
  rarity_special = "Rzadka",
  rarity_collector = "Unikatowa",

  shop_title = "Sklep z jajami",
  shop_hint = "Złoto zdobędziesz za zadania",
  shop_hatch = "Wykluj!",
  normal_pet_pack = "Automat z dżungli",
  normal_pet_des = "W jego jajach są części figurek. Zbieraj je, a park zyska stałe premie!",
  special_pet_pack = "Królewski automat",
  special_pet_des = "Królewska góra części i złote jaja dla prawdziwych kolekcjonerów!",
  machine_nothing_left = "Wszystkie figurki z jego jaj są już kompletne. Nie ma już czego wykluwać!",

  -- The island list and the banner over a new island.
  islands_title = "Wyspy",
  islands_how = "Zacznij od zera na nowej wyspie, z nową atrakcją i większym dochodem. Złoto i figurki płyną z tobą!",
  islands_buy = "Płyniemy",
  islands_here = "Tu jesteś",
  islands_sold = "Sprzedana",
  islands_total = "Razem",
  islands_hidden = "Nieznane wody",
  islands_hidden_how = "Kto wie, co kryje się za mgłą?",
  islands_welcome = "Wita cię",
  revenue_upper = "PREMIA DO DOCHODU",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Ulepsz",
  kit_max = "MAKS",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Zarząd parku",
  manager_tab_build = "Budowa",
  manager_tab_marketing = "Reklama",
  manager_tab_stats = "Statystyki",

  build = "Zbuduj",
  -- An island's name follows.
  game_available = "Wymaga wyspy",
  build_open = "Otwarte!",
  build_visit = "Zobacz wyspy",
  build_coming_soon = "Już wkrótce",
  build_coming_soon_caption = "Coś się wykluwa...",

  marketing_invitation = "Zrób rozgłos, a przyjedzie więcej aut!",
  marketing_visitors = "Goście",
  marketing_minutes = "Minuty",
  marketing_start = "Rusz z kampanią",
  marketing_running = "Kampania trwa!",

  stats_earnings = "Zarobki",
  stats_rides = "Atrakcje",
  stats_entrance = "Wejście",
  stats_parking = "Parking",
  stats_visitors = "Goście",
  stats_visitor_rate = "Przyjazdy",
  stats_seats = "Siedzenia",
  stats_queues = "Przy kasach",
  stats_free_parking = "Wolne miejsca",
  stats_level = "Poziom",
  stats_ticket = "Bilet",
  stats_capacity = "Przepływ",
  best_ride = "Największy zysk",
  least_profit = "Najmniejszy zysk",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "Przybył inwestor!",
  watch_video_title_more_coins_remove_ads = "Złoty prezent!",
  watch_video_title_vip_remove_ads = "VIP-y na horyzoncie!",
  watch_video_title_free_checkin_remove_ads = "Wejście bez kolejki!",
  watch_video_title_acceleration_remove_ads = "Cała naprzód!",
  watch_video_title_x2_revenue_remove_ads = "Podwójny dochód!",
  watch_video_title_x2_money_remove_ads = "Witaj z powrotem!",
  offer_title_offline_plain = "Gdy cię nie było",

  offer_money = "Uwielbia twój park i chce pomóc mu się rozrosnąć.",
  offer_gold = "Sprzedał perłę i odłożył część dla ciebie.",
  offer_ship = "Wezwij morskiego olbrzyma z gośćmi VIP. Za każdy bilet płacą potrójnie!",
  offer_check_in = "Długie kolejki? Przez chwilę wpuszczaj wszystkich bez czekania.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Wszystkie atrakcje działają dwa razy szybciej przez 1 min.",
  offer_revenue = "Przez jakiś czas cały park zarabia dwa razy więcej.",
  offer_offline = "Tyle park zarobił bez ciebie. Podwój to za darmo!",
  offer_offline_plain = "Dinozaury dopilnowały parku za ciebie.",

  offer_accept = "Przyjmij",
  offer_call = "Wezwij",
  offer_start = "Jazda!",
  offer_double = "Podwój",
  offer_collect = "Odbierz",
  offer_decline = "Nie, dzięki",

  offer_button_investor = "Prezent",
  offer_button_ship = "VIP",
  offer_button_check_in = "Ekspres",

  -- The quest cards and their popups.
  quest_claim = "Odbierz",
  quests_title = "Zadania",
  quests_daily_title = "Zadania dnia",

  quests_goal = "Po trzy naraz",
  quests_goal_how = "Karty u góry to twoje zadania. Rozwijaj park, by zapełnić ich paski.",
  quests_find = "Znajdź miejsce",
  quests_find_how = "Dotknij karty, by przenieść się do celu.",
  quests_claim = "Odbierz nagrodę",
  quests_claim_how = "Pełny pasek daje pieniądze lub złoto, a potem nowe zadanie.",
  quests_gold = "Złoto wykluwa jaja",
  quests_gold_how = "Wydaj je w automatach z jajami. Każda figurka pomaga parkowi.",
  quests_keep = "Postępy zostają",
  quests_keep_how = "Twoje rekordy płyną z tobą na każdą nową wyspę.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Ustawienia",
  settings_sound = "Dźwięk",
  settings_music = "Muzyka",
  settings_language = "Język",
  settings_frame_rate = "Klatki na sekundę",
  settings_rate_us = "Oceń nas",
  settings_memory_title = "Na pewno?",
  settings_memory_warning = "To urządzenie ma mało pamięci. Przy większej liczbie klatek gra może się zacinać.",
  settings_yes = "Tak",
  settings_no = "Nie",

  money_format_title = "Duże liczby",
  money_format_caption = "Każda litera znaczy tysiąc razy więcej niż poprzednia.",
  money_format_zeros = "Zera:",

  rating_title = "Dobrze się bawisz?",
  rating_question = "Na ile gwiazdek zasługuje Fossil Cove?",
  rating_submit = "Oceń",

  internet_title = "Brak połączenia",
  internet_message = "Park potrzebuje sieci. Połącz się i uruchom grę ponownie.",
  internet_quit = "Wyjdź",

  -- The tutorial's own screens.
  tutorial_guide = "Strażnik Rex",
  tutorial_info = "Dzień otwarcia",
  skip_button = "Pomiń",
  skip_title = "Pominąć samouczek?",
  skip_text = "Strażnik Rex zostawi ci park i 500 na dobry początek.",
  skip_ok = "Pomiń",
  skip_cancel = "Zostań",
}
