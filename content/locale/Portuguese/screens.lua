-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Nível",
  max = "MÁX",
  construction_buy = "Comprar",
  construction_bought = "Ativo",
  construction_build = "Construir",

  car_park_title = "Estacionamento",
  car_park_places = "Vagas",
  car_park_places_caption = "Mais espaço, mais carros",
  car_park_camera = "Câmera",
  car_park_camera_caption = "As vagas rendem mais",
  car_park_guard = "Segurança",
  car_park_guard_caption = "Carro seguro paga mais",

  entrance_title = "Entrada",
  entrance_build = "Nova bilheteria",
  entrance_build_caption = "Entra mais gente por vez",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Atende <sprite=4>",
  booth_good = "Tranquila",
  booth_normal = "Cheia",
  booth_overloaded = "Lotada",

  attraction_ticket = "Ingresso",
  attraction_seat = "Assentos",
  attraction_queue = "Fila",
  attraction_hold = "Segure o botão",
  attraction_level_up = "Novo nível!",
  attraction_developments = "Marcos",
  attraction_opening = "Inauguração",

  restroom_title = "Banheiros",
  restroom_sparkle = "Dar um trato",
  restroom_sparkle_caption = "Sobe o nível dos banheiros",
  restroom_toilet = "Cabines",
  restroom_toilet_caption = "Adiciona uma cabine",

  -- The buttons at the foot of the screen.
  display_build = "Construir",
  display_marketing = "Marketing",
  display_islands = "Ilhas",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Bonecos",
  figures_whole_park = "O parque todo",
  figures_get = "Mais bonecos",
  figures_new = "NOVO!",
  figures_next = "Próximo",
  figures_back = "Voltar",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "para sua coleção",

  rarity_normal = "Comum",
  rarity_special = "Raro",
  rarity_collector = "Lendário",

  shop_title = "Loja de Ovos",
  shop_hint = "Ganhe ouro nas missões",
  shop_hatch = "Chocar!",
  normal_pet_pack = "Chocadeira da Selva",
  normal_pet_des = "Os ovos trazem peças de bonecos. Junte as peças e ganhe bônus permanentes!",
  special_pet_pack = "Chocadeira Real",
  special_pet_des = "Uma montanha de peças, com ovos de ouro para colecionadores de verdade!",
  machine_nothing_left = "Todos os bonecos dos seus ovos estão completos. Não sobrou nada para chocar!",

  -- The island list and the banner over a new island.
  islands_title = "Ilhas",
  islands_how = "Recomece em outra ilha, com um brinquedo novo e muito mais renda. O ouro e os bonecos vão junto!",
  islands_buy = "Zarpar",
  islands_here = "Você está aqui",
  islands_sold = "Vendida",
  islands_total = "Total",
  islands_hidden = "Mares desconhecidos",
  islands_hidden_how = "O que haverá além da névoa?",
  islands_welcome = "Terra à vista!",
  revenue_upper = "BÔNUS DE RENDA",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Melhorar",
  kit_max = "MÁX",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Gerência",
  manager_tab_build = "Construir",
  manager_tab_marketing = "Marketing",
  manager_tab_stats = "Números",

  build = "Construir",
  -- An island's name follows.
  game_available = "Ilha:",
  build_open = "Aberto!",
  build_visit = "Ver ilhas",
  build_coming_soon = "Em breve",
  build_coming_soon_caption = "Tem algo chocando...",

  marketing_invitation = "Espalhe a notícia e mais carros virão!",
  marketing_visitors = "Mais visitantes",
  marketing_minutes = "Minutos",
  marketing_start = "Lançar campanha",
  marketing_running = "Campanha no ar!",

  stats_earnings = "Ganhos",
  stats_rides = "Brinquedos",
  stats_entrance = "Entrada",
  stats_parking = "Vagas",
  stats_visitors = "Visitantes",
  stats_visitor_rate = "Chegadas",
  stats_seats = "Assentos",
  stats_queues = "Nas bilheterias",
  stats_free_parking = "Vagas livres",
  stats_level = "Nível",
  stats_ticket = "Ingresso",
  stats_capacity = "Capacidade",
  best_ride = "Campeão",
  least_profit = "Lanterninha",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "Chegou um investidor!",
  watch_video_title_more_coins_remove_ads = "Um presente de ouro!",
  watch_video_title_vip_remove_ads = "VIPs à vista!",
  watch_video_title_free_checkin_remove_ads = "Entrada expressa!",
  watch_video_title_acceleration_remove_ads = "A todo vapor!",
  watch_video_title_x2_revenue_remove_ads = "Renda em dobro!",
  watch_video_title_x2_money_remove_ads = "Que bom te ver!",
  offer_title_offline_plain = "Na sua ausência",

  offer_money = "Ele adora o seu parque e quer ajudá-lo a crescer.",
  offer_gold = "Ele vendeu uma pérola e guardou uma parte para você.",
  offer_ship = "Chame o gigante do mar para trazer VIPs. Eles pagam o triplo por ingresso!",
  offer_check_in = "Filas longas? Deixe todo mundo passar direto pelas bilheterias por um tempo.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Todos os brinquedos ficam duas vezes mais rápidos por 1 min.",
  offer_revenue = "Tudo no parque rende o dobro por um tempo.",
  offer_offline = "Seu parque ganhou isto na sua ausência. Dobre de graça!",
  offer_offline_plain = "Os dinos cuidaram do parque para você.",

  offer_accept = "Aceitar",
  offer_call = "Chamar",
  offer_start = "Vamos lá",
  offer_double = "Dobrar",
  offer_collect = "Coletar",
  offer_decline = "Agora não",

  offer_button_investor = "Presente",
  offer_button_ship = "VIP",
  offer_button_check_in = "Expresso",

  -- The quest cards and their popups.
  quest_claim = "Resgatar",
  quests_title = "Missões",
  quests_daily_title = "Missões diárias",

  quests_goal = "Três por vez",
  quests_goal_how = "Os cartões no alto são suas missões. Amplie o parque para encher as barras.",
  quests_find = "Ache o lugar",
  quests_find_how = "Toque em um cartão para voar até o lugar dele.",
  quests_claim = "Resgate o prêmio",
  quests_claim_how = "Barra cheia dá dinheiro ou ouro, e uma nova missão aparece.",
  quests_gold = "Ouro choca ovos",
  quests_gold_how = "Gaste nas chocadeiras. Cada boneco ajuda o seu parque.",
  quests_keep = "O progresso viaja",
  quests_keep_how = "Seus recordes navegam com você para cada nova ilha.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Ajustes",
  settings_sound = "Som",
  settings_music = "Música",
  settings_language = "Idioma",
  settings_frame_rate = "Quadros por segundo",
  settings_rate_us = "Avalie",
  settings_memory_title = "Tem certeza?",
  settings_memory_warning = "Este aparelho tem pouca memória. Com mais quadros por segundo, o jogo pode travar.",
  settings_yes = "Sim",
  settings_no = "Não",

  money_format_title = "Números grandes",
  money_format_caption = "Cada letra vale mil vezes a anterior.",
  money_format_zeros = "Zeros:",

  rating_title = "Está curtindo?",
  rating_question = "Quantas estrelas Fossil Cove merece?",
  rating_submit = "Avaliar",

  internet_title = "Sem conexão",
  internet_message = "O parque precisa de uma rede. Conecte-se e abra o jogo de novo.",
  internet_quit = "Sair",

  -- The tutorial's own screens.
  tutorial_guide = "Guarda Rex",
  tutorial_info = "Inauguração",
  skip_button = "Pular",
  skip_title = "Pular o passeio?",
  skip_text = "O guarda Rex deixa o parque com você, e mais 500 para começar.",
  skip_ok = "Pular",
  skip_cancel = "Ficar",
}
