-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Niveau",
  max = "MAX",
  construction_buy = "Acheter",
  construction_bought = "Actif",
  construction_build = "Construire",

  car_park_title = "Parking",
  car_park_places = "Places",
  car_park_places_caption = "Plus de places, plus d’autos",
  car_park_camera = "Caméra",
  car_park_camera_caption = "Le parking rapporte plus",
  car_park_guard = "Vigile",
  car_park_guard_caption = "La sécurité, ça se paie",

  entrance_title = "Entrée",
  entrance_build = "Nouveau guichet",
  entrance_build_caption = "Accueille plus de visiteurs",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Débit <sprite=4>",
  booth_good = "Fluide",
  booth_normal = "Chargé",
  booth_overloaded = "Bondé",

  attraction_ticket = "Prix du billet",
  attraction_seat = "Sièges",
  attraction_queue = "File d’attente",
  attraction_hold = "Maintiens appuyé",
  attraction_level_up = "Niveau gagné !",
  attraction_developments = "Paliers",
  attraction_opening = "Inauguration",

  restroom_title = "Toilettes",
  restroom_sparkle = "Coup de propre",
  restroom_sparkle_caption = "Améliore les toilettes",
  restroom_toilet = "Cabines",
  restroom_toilet_caption = "Ajoute une cabine",

  -- The buttons at the foot of the screen.
  display_build = "Construire",
  display_marketing = "Pub",
  display_islands = "Îles",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Figurines",
  figures_whole_park = "Tout le parc",
  figures_get = "Plus de figurines",
  figures_new = "INÉDIT !",
  figures_next = "Suivant",
  figures_back = "Retour",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "pour ta collection",

  rarity_normal = "Commune",
  rarity_special = "Rare",
  rarity_collector = "Collector",

  shop_title = "Marché aux œufs",
  shop_hint = "Gagne de l’or avec les quêtes",
  shop_hatch = "Couver !",
  normal_pet_pack = "Couveuse de la jungle",
  normal_pet_des = "Ses œufs cachent des fragments de figurines. Réunis-les pour des bonus permanents !",
  special_pet_pack = "Couveuse royale",
  special_pet_des = "Un tas royal de fragments, et des œufs d’or pour les vrais collectionneurs !",
  machine_nothing_left = "Toutes les figurines de ses œufs sont complètes. Il n’y a plus rien à faire éclore !",

  -- The island list and the banner over a new island.
  islands_title = "Îles",
  islands_how = "Repars de zéro sur une île, avec un manège inédit et bien plus de revenus. Or et figurines te"
    .. " suivent !",
  islands_buy = "Embarquer",
  islands_here = "Tu es ici",
  islands_sold = "Vendue",
  islands_total = "Total",
  islands_hidden = "Eaux inconnues",
  islands_hidden_how = "Qui sait ce que cache la brume ?",
  islands_welcome = "Terre en vue !",
  revenue_upper = "BONUS DE REVENUS",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Améliorer",
  kit_max = "MAX",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Gestion du parc",
  manager_tab_build = "Construire",
  manager_tab_marketing = "Pub",
  manager_tab_stats = "Stats",

  build = "Construire",
  -- An island's name follows.
  game_available = "Île :",
  build_open = "Ouvert !",
  build_visit = "Voir les îles",
  build_coming_soon = "Bientôt",
  build_coming_soon_caption = "Ça va bientôt éclore...",

  marketing_invitation = "Fais de la pub, les voitures afflueront !",
  marketing_visitors = "Plus de visiteurs",
  marketing_minutes = "Minutes",
  marketing_start = "Lancer la campagne",
  marketing_running = "Campagne en cours !",

  stats_earnings = "Recettes",
  stats_rides = "Manèges",
  stats_entrance = "Entrée",
  stats_parking = "Parking",
  stats_visitors = "Visiteurs",
  stats_visitor_rate = "Arrivées",
  stats_seats = "Sièges",
  stats_queues = "Aux guichets",
  stats_free_parking = "Places libres",
  stats_level = "Niveau",
  stats_ticket = "Billet",
  stats_capacity = "Capacité",
  best_ride = "Le meilleur",
  least_profit = "À la traîne",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "Un investisseur !",
  watch_video_title_more_coins_remove_ads = "Un cadeau en or !",
  watch_video_title_vip_remove_ads = "VIP en vue !",
  watch_video_title_free_checkin_remove_ads = "Entrée express !",
  watch_video_title_acceleration_remove_ads = "À toute vapeur !",
  watch_video_title_x2_revenue_remove_ads = "Revenus doublés !",
  watch_video_title_x2_money_remove_ads = "Te revoilà !",
  offer_title_offline_plain = "En ton absence",

  offer_money = "Il adore ton parc et veut l’aider à grandir.",
  offer_gold = "Il a vendu une perle et t’a gardé une part.",
  offer_ship = "Appelle le géant des mers : il amène des VIP, qui paient chaque billet au triple !",
  offer_check_in = "Trop d’attente ? Fais passer tout le monde aux guichets sans arrêt pendant un moment.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Tous les manèges vont deux fois plus vite pendant 1 min.",
  offer_revenue = "Tout le parc rapporte le double pendant un moment.",
  offer_offline = "Ton parc a gagné ceci en ton absence. Double-le gratuitement !",
  offer_offline_plain = "Les dinos ont fait tourner le parc pour toi.",

  offer_accept = "Accepter",
  offer_call = "Appeler",
  offer_start = "C’est parti",
  offer_double = "Doubler",
  offer_collect = "Encaisser",
  offer_decline = "Non merci",

  offer_button_investor = "Cadeau",
  offer_button_ship = "VIP",
  offer_button_check_in = "Express",

  -- The quest cards and their popups.
  quest_claim = "Récupérer",
  quests_title = "Quêtes",
  quests_daily_title = "Quêtes du jour",

  quests_goal = "Trois à la fois",
  quests_goal_how = "Les cartes du haut sont tes quêtes. Agrandis ton parc pour remplir leurs jauges.",
  quests_find = "Trouve l’endroit",
  quests_find_how = "Touche une carte pour filer au bon endroit.",
  quests_claim = "Prends ta récompense",
  quests_claim_how = "Une jauge pleine rapporte de l’argent ou de l’or, puis une autre quête arrive.",
  quests_gold = "L’or fait éclore les œufs",
  quests_gold_how = "Dépense-le dans les couveuses. Chaque figurine aide ton parc.",
  quests_keep = "Tes progrès voyagent",
  quests_keep_how = "Tes records te suivent sur chaque nouvelle île.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Réglages",
  settings_sound = "Sons",
  settings_music = "Musique",
  settings_language = "Langue",
  settings_frame_rate = "Images par seconde",
  settings_rate_us = "Noter le jeu",
  settings_memory_title = "Tu confirmes ?",
  settings_memory_warning = "Cet appareil a peu de mémoire. Avec plus d’images par seconde, le jeu peut saccader.",
  settings_yes = "Oui",
  settings_no = "Non",

  money_format_title = "Grands nombres",
  money_format_caption = "Chaque lettre vaut mille fois la précédente.",
  money_format_zeros = "Zéros :",

  rating_title = "Tu t’amuses ?",
  rating_question = "Combien d’étoiles mérite Fossil Cove ?",
  rating_submit = "Noter",

  internet_title = "Pas de connexion",
  internet_message = "Le parc a besoin d’un réseau. Connecte-toi, puis relance le jeu.",
  internet_quit = "Quitter",

  -- The tutorial's own screens.
  tutorial_guide = "Ranger Rex",
  tutorial_info = "Inauguration",
  skip_button = "Passer",
  skip_title = "Passer la visite ?",
  skip_text = "Ranger Rex te confie le parc, avec 500 pour bien démarrer.",
  skip_ok = "Passer",
  skip_cancel = "Rester",
}
