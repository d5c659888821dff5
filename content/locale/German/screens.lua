-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Level",
  max = "MAX",
  construction_buy = "Kaufen",
  construction_bought = "Aktiv",
  construction_build = "Bauen",

  car_park_title = "Parkplatz",
  car_park_places = "Stellplätze",
  car_park_places_caption = "Mehr Platz, mehr Autos",
  car_park_camera = "Kamera",
  car_park_camera_caption = "Erhöht die Parkeinnahmen",
  car_park_guard = "Wachdienst",
  car_park_guard_caption = "Sichere Autos zahlen mehr",

  entrance_title = "Eingang",
  entrance_build = "Neue Kasse",
  entrance_build_caption = "Lässt mehr Gäste zugleich ein",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Schafft <sprite=4>",
  booth_good = "Flott",
  booth_normal = "Gut besucht",
  booth_overloaded = "Überfüllt",

  attraction_ticket = "Ticketpreis",
  attraction_seat = "Sitze",
  attraction_queue = "Warteschlange",
  attraction_hold = "Halten kauft schneller",
  attraction_level_up = "Neues Level!",
  attraction_developments = "Meilensteine",
  attraction_opening = "Eröffnung",

  restroom_title = "Toiletten",
  restroom_sparkle = "Aufpolieren",
  restroom_sparkle_caption = "Erhöht das Toilettenlevel",
  restroom_toilet = "Kabinen",
  restroom_toilet_caption = "Baut eine Kabine mehr",

  -- The buttons at the foot of the screen.
  display_build = "Bauen",
  display_marketing = "Werbung",
  display_islands = "Inseln",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Figuren",
  figures_whole_park = "Der ganze Park",
  figures_get = "Figuren holen",
  figures_new = "NEU!",
  figures_next = "Weiter",
  figures_back = "Zurück",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "für deine Sammlung",

  rarity_normal = "Häufig",
  rarity_special = "Selten",
  rarity_collector = "Legendär",

  shop_title = "Eierladen",
  shop_hint = "Erfülle Aufgaben für Gold",
  shop_hatch = "Ausbrüten!",
  normal_pet_pack = "Dschungel-Eiautomat",
  normal_pet_des = "In seinen Eiern stecken Figurenteile. Sammle sie für dauerhafte Boni!",
  special_pet_pack = "Königs-Eiautomat",
  special_pet_des = "Königlich viele Teile, mit goldenen Eiern für echte Sammler!",
  machine_nothing_left = "Jede Figur aus seinen Eiern ist vollständig. Hier gibt es nichts mehr auszubrüten!",

  -- The island list and the banner over a new island.
  islands_title = "Inseln",
  islands_how = "Starte neu auf einer Insel mit neuer Attraktion und viel mehr Einnahmen. Gold und Figuren kommen mit!",
  islands_buy = "Leinen los",
  islands_here = "Du bist hier",
  islands_sold = "Verkauft",
  islands_total = "Gesamt",
  islands_hidden = "Fremde Gewässer",
  islands_hidden_how = "Was wohl hinter dem Nebel liegt?",
  islands_welcome = "Land in Sicht!",
  revenue_upper = "EINNAHMEBONUS",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Upgrade",
  kit_max = "MAX",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Parkleitung",
  manager_tab_build = "Bauen",
  manager_tab_marketing = "Werbung",
  manager_tab_stats = "Statistik",

  build = "Bauen",
  -- An island's name follows.
  game_available = "Insel:",
  build_open = "Geöffnet!",
  build_visit = "Zu den Inseln",
  build_coming_soon = "Demnächst",
  build_coming_soon_caption = "Da schlüpft bald was...",

  marketing_invitation = "Mach Werbung, dann kommen mehr Autos!",
  marketing_visitors = "Mehr Gäste",
  marketing_minutes = "Minuten",
  marketing_start = "Kampagne starten",
  marketing_running = "Eine Kampagne läuft!",

  stats_earnings = "Einnahmen",
  stats_rides = "Attraktionen",
  stats_entrance = "Eingang",
  stats_parking = "Parkplatz",
  stats_visitors = "Gäste",
  stats_visitor_rate = "Ankünfte",
  stats_seats = "Sitzplätze",
  stats_queues = "An den Kassen",
  stats_free_parking = "Freie Stellplätze",
  stats_level = "Level",
  stats_ticket = "Ticket",
  stats_capacity = "Kapazität",
  best_ride = "Spitzenreiter",
  least_profit = "Schlusslicht",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "Ein Investor ist da!",
  watch_video_title_more_coins_remove_ads = "Ein goldenes Geschenk!",
  watch_video_title_vip_remove_ads = "VIP-Gäste ahoi!",
  watch_video_title_free_checkin_remove_ads = "Express-Einlass!",
  watch_video_title_acceleration_remove_ads = "Volle Fahrt voraus!",
  watch_video_title_x2_revenue_remove_ads = "Doppelte Einnahmen!",
  watch_video_title_x2_money_remove_ads = "Willkommen zurück!",
  offer_title_offline_plain = "Während du weg warst",

  offer_money = "Er ist ganz vernarrt in deinen Park und will ihm beim Wachsen helfen.",
  offer_gold = "Er hat eine Perle verkauft und teilt den Erlös mit dir.",
  offer_ship = "Ruf den Meeresriesen, er bringt VIP-Gäste. Sie zahlen für jedes Ticket das Dreifache!",
  offer_check_in = "Lange Schlangen? Wink eine Weile alle Gäste an den Kassen durch.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Alle Attraktionen fahren 1 Min. lang doppelt so schnell.",
  offer_revenue = "Alles im Park verdient eine Weile das Doppelte.",
  offer_offline = "Das hat dein Park ohne dich verdient. Verdopple es gratis!",
  offer_offline_plain = "Die Dinos haben den Park für dich am Laufen gehalten.",

  offer_accept = "Annehmen",
  offer_call = "Rufen",
  offer_start = "Los geht’s",
  offer_double = "Verdoppeln",
  offer_collect = "Abholen",
  offer_decline = "Nein, danke",

  offer_button_investor = "Geschenk",
  offer_button_ship = "VIP",
  offer_button_check_in = "Express",

  -- The quest cards and their popups.
  quest_claim = "Abholen",
  quests_title = "Aufgaben",
  quests_daily_title = "Tagesaufgaben",

  quests_goal = "Immer drei",
  quests_goal_how = "Die Karten oben sind deine Aufgaben. Bau den Park aus, um ihre Balken zu füllen.",
  quests_find = "Finde den Ort",
  quests_find_how = "Tippe auf eine Karte, um zu ihrem Ort zu fliegen.",
  quests_claim = "Hol dir den Lohn",
  quests_claim_how = "Ein voller Balken bringt Geld oder Gold, und eine neue Aufgabe rückt nach.",
  quests_gold = "Gold brütet Eier aus",
  quests_gold_how = "Steck es in Eiautomaten. Jede Figur darin hilft deinem Park.",
  quests_keep = "Fortschritt reist mit",
  quests_keep_how = "Deine Rekorde segeln mit dir zu jeder neuen Insel.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Einstellungen",
  settings_sound = "Ton",
  settings_music = "Musik",
  settings_language = "Sprache",
  settings_frame_rate = "Bilder pro Sekunde",
  settings_rate_us = "Bewerten",
  settings_memory_title = "Bist du sicher?",
  settings_memory_warning = "Dieses Gerät hat wenig Speicher. Mit höherer Bildrate kann das Spiel ruckeln.",
  settings_yes = "Ja",
  settings_no = "Nein",

  money_format_title = "Große Zahlen",
  money_format_caption = "Jeder Buchstabe ist tausendmal so viel wert wie der davor.",
  money_format_zeros = "Nullen:",

  rating_title = "Macht’s Spaß?",
  rating_question = "Wie viele Sterne verdient Fossil Cove?",
  rating_submit = "Bewerten",

  internet_title = "Keine Verbindung",
  internet_message = "Der Park braucht ein Netzwerk. Bitte verbinde dich und starte das Spiel neu.",
  internet_quit = "Beenden",

  -- The tutorial's own screens.
  tutorial_guide = "Ranger Rex",
  tutorial_info = "Eröffnungstag",
  skip_button = "Überspringen",
  skip_title = "Tour überspringen?",
  skip_text = "Ranger Rex überlässt dir den Park, mit 500 als Startkapital.",
  skip_ok = "Überspringen",
  skip_cancel = "Bleiben",
}
