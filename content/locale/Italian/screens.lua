-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Livello",
  max = "MAX",
  construction_buy = "Compra",
  construction_bought = "Attivo",
  construction_build = "Costruisci",

  car_park_title = "Parcheggio",
  car_park_places = "Posti auto",
  car_park_places_caption = "Più spazio, più auto",
  car_park_camera = "Telecamera",
  car_park_camera_caption = "Il parcheggio rende di più",
  car_park_guard = "Custode",
  car_park_guard_caption = "La sicurezza si paga",

  entrance_title = "Ingresso",
  entrance_build = "Nuova cassa",
  entrance_build_caption = "Fa entrare più ospiti",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Serve <sprite=4>",
  booth_good = "Scorrevole",
  booth_normal = "Affollata",
  booth_overloaded = "Intasata",

  attraction_ticket = "Biglietto",
  attraction_seat = "Sedili",
  attraction_queue = "Fila",
  attraction_hold = "Tieni premuto",
  attraction_level_up = "Nuovo livello!",
  attraction_developments = "Traguardi",
  attraction_opening = "Inaugurazione",

  restroom_title = "Bagni",
  restroom_sparkle = "Tira a lucido",
  restroom_sparkle_caption = "Alza il livello dei bagni",
  restroom_toilet = "Gabinetti",
  restroom_toilet_caption = "Aggiungi un gabinetto",

  -- The buttons at the foot of the screen.
  display_build = "Costruisci",
  display_marketing = "Marketing",
  display_islands = "Isole",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Statuine",
  figures_whole_park = "Tutto il parco",
  figures_get = "Altre statuine",
  figures_new = "NUOVA!",
  figures_next = "Avanti",
  figures_back = "Indietro",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "per la tua collezione",

  rarity_normal = "Comune",
  rarity_special = "Rara",
  rarity_collector = "Da collezione",

  shop_title = "Bottega delle uova",
  shop_hint = "Ottieni oro con le missioni",
  shop_hatch = "Schiudi!",
  normal_pet_pack = "Incubatrice selvaggia",
  normal_pet_des = "Le sue uova celano frammenti di statuine. Raccoglili per avere bonus permanenti!",
  special_pet_pack = "Incubatrice reale",
  special_pet_des = "Un mucchio regale di frammenti, con uova d’oro per veri collezionisti!",
  machine_nothing_left = "Tutte le statuine delle sue uova sono complete. Non c’è più niente da far schiudere!",

  -- The island list and the banner over a new island.
  islands_title = "Isole",
  islands_how = "Riparti su un’altra isola, con una nuova giostra e molti più incassi. Oro e statuine vengono con te!",
  islands_buy = "Salpa",
  islands_here = "Sei qui",
  islands_sold = "Venduta",
  islands_total = "Totale",
  islands_hidden = "Acque inesplorate",
  islands_hidden_how = "Chissà cosa c’è oltre la nebbia?",
  islands_welcome = "Terra in vista!",
  revenue_upper = "BONUS INCASSI",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Migliora",
  kit_max = "MAX",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Direzione",
  manager_tab_build = "Costruisci",
  manager_tab_marketing = "Marketing",
  manager_tab_stats = "Statistiche",

  build = "Costruisci",
  -- An island's name follows.
  game_available = "Isola:",
  build_open = "Aperta!",
  build_visit = "Vedi isole",
  build_coming_soon = "In arrivo",
  build_coming_soon_caption = "Qui dino ci cova...",

  marketing_invitation = "Spargi la voce e arriveranno più auto!",
  marketing_visitors = "Più ospiti",
  marketing_minutes = "Minuti",
  marketing_start = "Lancia campagna",
  marketing_running = "Campagna in corso!",

  stats_earnings = "Incassi",
  stats_rides = "Giostre",
  stats_entrance = "Ingresso",
  stats_parking = "Parcheggio",
  stats_visitors = "Ospiti",
  stats_visitor_rate = "Arrivi",
  stats_seats = "Sedili",
  stats_queues = "Alle casse",
  stats_free_parking = "Posti liberi",
  stats_level = "Livello",
  stats_ticket = "Biglietto",
  stats_capacity = "Capienza",
  best_ride = "La migliore",
  least_profit = "Rende meno",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "C’è un investitore!",
  watch_video_title_more_coins_remove_ads = "Un regalo d’oro!",
  watch_video_title_vip_remove_ads = "VIP in vista!",
  watch_video_title_free_checkin_remove_ads = "Ingresso rapido!",
  watch_video_title_acceleration_remove_ads = "Avanti tutta!",
  watch_video_title_x2_revenue_remove_ads = "Incassi doppi!",
  watch_video_title_x2_money_remove_ads = "Rieccoti!",
  offer_title_offline_plain = "Mentre eri via",

  offer_money = "Adora il tuo parco e vuole aiutarlo a crescere.",
  offer_gold = "Ha venduto una perla e ti ha tenuto una parte.",
  offer_ship = "Chiama il gigante del mare: porterà ospiti VIP, che pagano il triplo ogni biglietto!",
  offer_check_in = "File lunghe? Per un po’ fai passare tutti dalle casse senza fermarsi.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Tutte le giostre vanno al doppio della velocità per 1 min.",
  offer_revenue = "Tutto il parco rende il doppio per un po’.",
  offer_offline = "Ecco gli incassi di quando eri via. Raddoppiali gratis!",
  offer_offline_plain = "I dinosauri hanno tenuto aperto il parco per te.",

  offer_accept = "Accetta",
  offer_call = "Chiama",
  offer_start = "Andiamo",
  offer_double = "Raddoppia",
  offer_collect = "Incassa",
  offer_decline = "No, grazie",

  offer_button_investor = "Regalo",
  offer_button_ship = "VIP",
  offer_button_check_in = "Rapido",

  -- The quest cards and their popups.
  quest_claim = "Riscuoti",
  quests_title = "Missioni",
  quests_daily_title = "Missioni del giorno",

  quests_goal = "Tre alla volta",
  quests_goal_how = "Le carte in alto sono le tue missioni. Fai crescere il parco per riempire le barre.",
  quests_find = "Trova il posto",
  quests_find_how = "Tocca una carta per volare nel posto giusto.",
  quests_claim = "Riscuoti il premio",
  quests_claim_how = "Una barra piena dà soldi o oro, poi arriva una nuova missione.",
  quests_gold = "L’oro schiude le uova",
  quests_gold_how = "Spendilo nelle incubatrici. Ogni statuina aiuta il tuo parco.",
  quests_keep = "I progressi viaggiano",
  quests_keep_how = "I tuoi record salpano con te verso ogni nuova isola.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Impostazioni",
  settings_sound = "Suoni",
  settings_music = "Musica",
  settings_language = "Lingua",
  settings_frame_rate = "Fotogrammi al secondo",
  settings_rate_us = "Votaci",
  settings_memory_title = "Confermi?",
  settings_memory_warning = "Questo dispositivo ha poca memoria. Con più fotogrammi il gioco può andare a scatti.",
  settings_yes = "Sì",
  settings_no = "No",

  money_format_title = "Grandi numeri",
  money_format_caption = "Ogni lettera vale mille volte la precedente.",
  money_format_zeros = "Zeri:",

  rating_title = "Ti diverti?",
  rating_question = "Quante stelle merita Fossil Cove?",
  rating_submit = "Vota",

  internet_title = "Nessuna connessione",
  internet_message = "Al parco serve una rete. Connettiti e riavvia il gioco.",
  internet_quit = "Esci",

  -- The tutorial's own screens.
  tutorial_guide = "Ranger Rex",
  tutorial_info = "Inaugurazione",
  skip_button = "Salta",
  skip_title = "Saltare la visita?",
  skip_text = "Ranger Rex ti affida il parco, con 500 per cominciare.",
  skip_ok = "Salta",
  skip_cancel = "Resta",
}
