-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Nivel",
  max = "MÁX",
  construction_buy = "Comprar",
  construction_bought = "Activo",
  construction_build = "Construir",

  car_park_title = "Parking",
  car_park_places = "Plazas",
  car_park_places_caption = "Más sitio, más coches",
  car_park_camera = "Cámara",
  car_park_camera_caption = "El parking gana más",
  car_park_guard = "Vigilante",
  car_park_guard_caption = "La seguridad se paga",

  entrance_title = "Entrada",
  entrance_build = "Nueva taquilla",
  entrance_build_caption = "Entra más gente a la vez",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Atiende <sprite=4>",
  booth_good = "Fluida",
  booth_normal = "Concurrida",
  booth_overloaded = "Saturada",

  attraction_ticket = "Precio",
  attraction_seat = "Asientos",
  attraction_queue = "Cola",
  attraction_hold = "Mantén pulsado",
  attraction_level_up = "¡Nuevo nivel!",
  attraction_developments = "Hitos",
  attraction_opening = "Inauguración",

  restroom_title = "Baños",
  restroom_sparkle = "Sacar brillo",
  restroom_sparkle_caption = "Sube el nivel de los baños",
  restroom_toilet = "Inodoros",
  restroom_toilet_caption = "Añade un inodoro",

  -- The buttons at the foot of the screen.
  display_build = "Construir",
  display_marketing = "Publicidad",
  display_islands = "Islas",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Figuras",
  figures_whole_park = "Todo el parque",
  figures_get = "Más figuras",
  figures_new = "¡NUEVA!",
  figures_next = "Siguiente",
  figures_back = "Volver",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "para tu colección",

  rarity_normal = "Común",
  rarity_special = "Rara",
  rarity_collector = "De colección",

  shop_title = "Huevería",
  shop_hint = "Gana oro con las misiones",
  shop_hatch = "¡Incubar!",
  normal_pet_pack = "Incubadora selvática",
  normal_pet_des = "Sus huevos traen fragmentos de figuras. ¡Reúnelos y gana bonus permanentes!",
  special_pet_pack = "Incubadora real",
  special_pet_des = "¡Fragmentos a cuerpo de rey, con huevos de oro para grandes coleccionistas!",
  machine_nothing_left = "Todas las figuras de sus huevos están completas. ¡Ya no queda nada por incubar!",

  -- The island list and the banner over a new island.
  islands_title = "Islas",
  islands_how = "Empieza de cero en otra isla, con una atracción nueva y muchos más ingresos. ¡Te llevas el oro y"
    .. " las figuras!",
  islands_buy = "Zarpar",
  islands_here = "Estás aquí",
  islands_sold = "Vendida",
  islands_total = "Total",
  islands_hidden = "Aguas inexploradas",
  islands_hidden_how = "¿Qué habrá tras la niebla?",
  islands_welcome = "¡Tierra a la vista!",
  revenue_upper = "BONUS DE INGRESOS",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Mejorar",
  kit_max = "MÁX",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Gestión del parque",
  manager_tab_build = "Construir",
  manager_tab_marketing = "Publicidad",
  manager_tab_stats = "Datos",

  build = "Construir",
  -- An island's name follows.
  game_available = "Isla:",
  build_open = "¡Abierta!",
  build_visit = "Ver islas",
  build_coming_soon = "Muy pronto",
  build_coming_soon_caption = "Algo se está incubando...",

  marketing_invitation = "¡Corre la voz y vendrán más coches!",
  marketing_visitors = "Más visitantes",
  marketing_minutes = "Minutos",
  marketing_start = "Lanzar campaña",
  marketing_running = "¡Campaña en marcha!",

  stats_earnings = "Ingresos",
  stats_rides = "Atracciones",
  stats_entrance = "Entrada",
  stats_parking = "Parking",
  stats_visitors = "Visitantes",
  stats_visitor_rate = "Llegadas",
  stats_seats = "Asientos",
  stats_queues = "En taquillas",
  stats_free_parking = "Plazas libres",
  stats_level = "Nivel",
  stats_ticket = "Tique",
  stats_capacity = "Capacidad",
  best_ride = "La mejor",
  least_profit = "La más floja",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "¡Llega un inversor!",
  watch_video_title_more_coins_remove_ads = "¡Un regalo de oro!",
  watch_video_title_vip_remove_ads = "¡VIP a la vista!",
  watch_video_title_free_checkin_remove_ads = "¡Entrada exprés!",
  watch_video_title_acceleration_remove_ads = "¡A toda máquina!",
  watch_video_title_x2_revenue_remove_ads = "¡Ingresos dobles!",
  watch_video_title_x2_money_remove_ads = "¡Hola de nuevo!",
  offer_title_offline_plain = "Mientras no estabas",

  offer_money = "Le encanta tu parque y quiere ayudarlo a crecer.",
  offer_gold = "Ha vendido una perla y te ha guardado una parte.",
  offer_ship = "Llama al gigante marino y traerá visitantes VIP. ¡Pagan el triple por cada tique!",
  offer_check_in = "¿Mucha cola? Deja que todos pasen por las taquillas sin parar durante un rato.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Todas las atracciones van el doble de rápido durante 1 min.",
  offer_revenue = "Todo el parque gana el doble durante un rato.",
  offer_offline = "Tu parque ganó esto mientras no estabas. ¡Duplícalo gratis!",
  offer_offline_plain = "Los dinos mantuvieron el parque abierto por ti.",

  offer_accept = "Aceptar",
  offer_call = "Llamar",
  offer_start = "¡Vamos!",
  offer_double = "Duplicar",
  offer_collect = "Cobrar",
  offer_decline = "No, gracias",

  offer_button_investor = "Regalo",
  offer_button_ship = "VIP",
  offer_button_check_in = "Exprés",

  -- The quest cards and their popups.
  quest_claim = "Cobrar",
  quests_title = "Misiones",
  quests_daily_title = "Misiones diarias",

  quests_goal = "De tres en tres",
  quests_goal_how = "Las tarjetas de arriba son tus misiones. Amplía el parque para llenar sus barras.",
  quests_find = "Encuentra el lugar",
  quests_find_how = "Toca una tarjeta para volar hasta su lugar.",
  quests_claim = "Cobra tu premio",
  quests_claim_how = "Una barra llena da dinero u oro, y llega una misión nueva.",
  quests_gold = "El oro incuba huevos",
  quests_gold_how = "Gástalo en las incubadoras. Cada figura ayuda a tu parque.",
  quests_keep = "Tu progreso viaja",
  quests_keep_how = "Tus récords navegan contigo a cada isla nueva.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Ajustes",
  settings_sound = "Sonido",
  settings_music = "Música",
  settings_language = "Idioma",
  settings_frame_rate = "Fotogramas por segundo",
  settings_rate_us = "Valóranos",
  settings_memory_title = "¿Seguro?",
  settings_memory_warning = "Este dispositivo tiene poca memoria. Con más fotogramas, el juego puede ir a tirones.",
  settings_yes = "Sí",
  settings_no = "No",

  money_format_title = "Números grandes",
  money_format_caption = "Cada letra vale mil veces más que la anterior.",
  money_format_zeros = "Ceros:",

  rating_title = "¿Te diviertes?",
  rating_question = "¿Cuántas estrellas merece Fossil Cove?",
  rating_submit = "Valorar",

  internet_title = "Sin conexión",
  internet_message = "El parque necesita una red. Conéctate y vuelve a abrir el juego.",
  internet_quit = "Salir",

  -- The tutorial's own screens.
  tutorial_guide = "Guarda Rex",
  tutorial_info = "Inauguración",
  skip_button = "Saltar",
  skip_title = "¿Saltar la visita?",
  skip_text = "El guarda Rex te deja el parque, con 500 para empezar.",
  skip_ok = "Saltar",
  skip_cancel = "Quedarme",
}
