-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Level",
  max = "MAX",
  construction_buy = "Kopen",
  construction_bought = "Actief",
  construction_build = "Bouwen",

  car_park_title = "Parkeerplaats",
  car_park_places = "Parkeerplekken",
  car_park_places_caption = "Meer ruimte, meer auto’s",
  car_park_camera = "Camera",
  car_park_camera_caption = "Verhoogt de parkeerwinst",
  car_park_guard = "Bewaker",
  car_park_guard_caption = "Veilige auto’s betalen meer",

  entrance_title = "Ingang",
  entrance_build = "Nieuwe kassa",
  entrance_build_caption = "Laat meer gasten tegelijk toe",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Helpt <sprite=4>",
  booth_good = "Vlot",
  booth_normal = "Druk",
  booth_overloaded = "Bomvol",

  attraction_ticket = "Ticketprijs",
  attraction_seat = "Stoelen",
  attraction_queue = "Wachtrij",
  attraction_hold = "Houd ingedrukt",
  attraction_level_up = "Level omhoog!",
  attraction_developments = "Mijlpalen",
  attraction_opening = "Opening",

  restroom_title = "Toiletten",
  restroom_sparkle = "Opknappen",
  restroom_sparkle_caption = "Verhoogt het toiletlevel",
  restroom_toilet = "Hokjes",
  restroom_toilet_caption = "Bouw er een wc bij",

  -- The buttons at the foot of the screen.
  display_build = "Bouwen",
  display_marketing = "Reclame",
  display_islands = "Eilanden",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Figuren",
  figures_whole_park = "Het hele park",
  figures_get = "Figuren halen",
  figures_new = "NIEUW!",
  figures_next = "Verder",
  figures_back = "Terug",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "voor je verzameling",

  rarity_normal = "Gewoon",
  rarity_special = "Zeldzaam",
  rarity_collector = "Topstuk",

  shop_title = "Eierwinkel",
  shop_hint = "Verdien goud met opdrachten",
  shop_hatch = "Uitbroeden!",
  normal_pet_pack = "Jungle-eiautomaat",
  normal_pet_des = "In de eieren zitten stukjes van figuren. Spaar ze voor blijvende bonussen!",
  special_pet_pack = "Koningseiautomaat",
  special_pet_des = "Een vorstelijke berg stukjes, met gouden eieren voor echte verzamelaars!",
  machine_nothing_left = "Elk figuur uit zijn eieren is compleet. Er valt niets meer uit te broeden!",

  -- The island list and the banner over a new island.
  islands_title = "Eilanden",
  islands_how = "Begin opnieuw op een nieuw eiland, met een nieuwe attractie en veel meer winst. Goud en figuren"
    .. " gaan mee!",
  islands_buy = "Uitvaren",
  islands_here = "Je bent hier",
  islands_sold = "Verkocht",
  islands_total = "Totaal",
  islands_hidden = "Onbekende wateren",
  islands_hidden_how = "Wat zou er achter de mist liggen?",
  islands_welcome = "Land in zicht!",
  revenue_upper = "WINSTBONUS",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Upgrade",
  kit_max = "MAX",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Parkbeheer",
  manager_tab_build = "Bouwen",
  manager_tab_marketing = "Reclame",
  manager_tab_stats = "Cijfers",

  build = "Bouwen",
  -- An island's name follows.
  game_available = "Eiland:",
  build_open = "Open!",
  build_visit = "Naar eilanden",
  build_coming_soon = "Binnenkort",
  build_coming_soon_caption = "Er wordt op iets gebroed...",

  marketing_invitation = "Maak reclame, dan komen er meer auto’s!",
  marketing_visitors = "Meer gasten",
  marketing_minutes = "Minuten",
  marketing_start = "Start campagne",
  marketing_running = "Er loopt een campagne!",

  stats_earnings = "Inkomsten",
  stats_rides = "Attracties",
  stats_entrance = "Ingang",
  stats_parking = "Parkeren",
  stats_visitors = "Gasten",
  stats_visitor_rate = "Aanloop",
  stats_seats = "Zitplaatsen",
  stats_queues = "Bij de kassa’s",
  stats_free_parking = "Vrije plekken",
  stats_level = "Level",
  stats_ticket = "Ticket",
  stats_capacity = "Capaciteit",
  best_ride = "Topper",
  least_profit = "Hekkensluiter",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "Een investeerder!",
  watch_video_title_more_coins_remove_ads = "Een gouden cadeau!",
  watch_video_title_vip_remove_ads = "Vips aan de horizon!",
  watch_video_title_free_checkin_remove_ads = "Snel naar binnen!",
  watch_video_title_acceleration_remove_ads = "Volle kracht vooruit!",
  watch_video_title_x2_revenue_remove_ads = "Dubbele inkomsten!",
  watch_video_title_x2_money_remove_ads = "Welkom terug!",
  offer_title_offline_plain = "Terwijl je weg was",

  offer_money = "Hij is dol op je park en wil het graag helpen groeien.",
  offer_gold = "Hij heeft een parel verkocht en deelt de opbrengst met jou.",
  offer_ship = "Roep de zeereus, die brengt vips aan land. Zij betalen drie keer zoveel per ticket!",
  offer_check_in = "Lange rijen? Laat een tijdje alle gasten zo doorlopen bij de kassa’s.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Elke attractie gaat 1 min. lang twee keer zo snel.",
  offer_revenue = "Alles in het park verdient een tijdje het dubbele.",
  offer_offline = "Dit verdiende je park terwijl je weg was. Verdubbel het gratis!",
  offer_offline_plain = "De dino’s hebben het park voor je opengehouden.",

  offer_accept = "Aannemen",
  offer_call = "Roepen",
  offer_start = "Kom maar op",
  offer_double = "Verdubbelen",
  offer_collect = "Innen",
  offer_decline = "Nee, bedankt",

  offer_button_investor = "Cadeau",
  offer_button_ship = "VIP",
  offer_button_check_in = "Expres",

  -- The quest cards and their popups.
  quest_claim = "Ophalen",
  quests_title = "Opdrachten",
  quests_daily_title = "Dagopdrachten",

  quests_goal = "Drie tegelijk",
  quests_goal_how = "De kaarten bovenaan zijn je opdrachten. Laat je park groeien om de balken te vullen.",
  quests_find = "Vind de plek",
  quests_find_how = "Tik op een kaart om naar de juiste plek te vliegen.",
  quests_claim = "Pak je prijs",
  quests_claim_how = "Een volle balk levert geld of goud op, en er komt een nieuwe opdracht.",
  quests_gold = "Goud broedt eieren uit",
  quests_gold_how = "Stop het in de eiautomaten. Elke figuur helpt je park.",
  quests_keep = "Voortgang reist mee",
  quests_keep_how = "Je records varen mee naar elk nieuw eiland.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Instellingen",
  settings_sound = "Geluid",
  settings_music = "Muziek",
  settings_language = "Taal",
  settings_frame_rate = "Beelden per seconde",
  settings_rate_us = "Beoordelen",
  settings_memory_title = "Weet je het zeker?",
  settings_memory_warning = "Dit apparaat heeft weinig geheugen. Bij meer beelden kan het spel haperen.",
  settings_yes = "Ja",
  settings_no = "Nee",

  money_format_title = "Grote getallen",
  money_format_caption = "Elke letter is duizend keer zoveel waard als de vorige.",
  money_format_zeros = "Nullen:",

  rating_title = "Vermaak je je?",
  rating_question = "Hoeveel sterren verdient Fossil Cove?",
  rating_submit = "Beoordelen",

  internet_title = "Geen verbinding",
  internet_message = "Het park heeft een netwerk nodig. Maak verbinding en start het spel opnieuw.",
  internet_quit = "Afsluiten",

  -- The tutorial's own screens.
  tutorial_guide = "Ranger Rex",
  tutorial_info = "Openingsdag",
  skip_button = "Overslaan",
  skip_title = "Uitleg overslaan?",
  skip_text = "Ranger Rex laat het park aan jou over, met 500 om mee te beginnen.",
  skip_ok = "Overslaan",
  skip_cancel = "Blijven",
}
