-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Уровень",
  max = "МАКС",
  construction_buy = "Купить",
  construction_bought = "На посту",
  construction_build = "Построить",

  car_park_title = "Парковка",
  car_park_places = "Места для машин",
  car_park_places_caption = "Приедет больше машин",
  car_park_camera = "Камера",
  car_park_camera_caption = "Повышает доход парковки",
  car_park_guard = "Охранник",
  car_park_guard_caption = "Доход ещё выше",

  entrance_title = "Вход",
  entrance_build = "Новая касса",
  entrance_build_caption = "Пропускает больше гостей",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Поток <sprite=4>",
  booth_good = "Свободно",
  booth_normal = "Людно",
  booth_overloaded = "Давка",

  attraction_ticket = "Цена билета",
  attraction_seat = "Места",
  attraction_queue = "Очередь",
  attraction_hold = "Зажмите кнопку",
  attraction_level_up = "Новый уровень!",
  attraction_developments = "Этапы",
  attraction_opening = "День открытия",

  restroom_title = "Туалет",
  restroom_sparkle = "Навести блеск",
  restroom_sparkle_caption = "Повысить уровень туалета",
  restroom_toilet = "Кабинки",
  restroom_toilet_caption = "Добавить ещё кабинку",

  -- The buttons at the foot of the screen.
  display_build = "Стройка",
  display_marketing = "Реклама",
  display_islands = "Острова",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Фигурки",
  figures_whole_park = "Весь парк",
  figures_get = "За фигурками",
  figures_new = "НОВАЯ!",
  figures_next = "Далее",
  figures_back = "Назад",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "в коллекцию",

  rarity_normal = "Обычная",
  rarity_special = "Редкая",
  rarity_collector = "Уникальная",

  shop_title = "Лавка яиц",
  shop_hint = "Золото дают за задания",
  shop_hatch = "Открыть!",
  normal_pet_pack = "Автомат «Джунгли»",
  normal_pet_des = "В его яйцах части фигурок. Собирайте их, и парк получит бонусы навсегда!",
  special_pet_pack = "Царский автомат",
  special_pet_des = "Царская гора частей и золотые яйца для истинных ценителей!",
  machine_nothing_left = "Все фигурки из его яиц уже собраны. Больше вылупляться нечему!",

  -- The island list and the banner over a new island.
  islands_title = "Острова",
  islands_how = "Новый остров: всё с нуля, зато новый аттракцион и доход куда выше. Золото и фигурки с вами!",
  islands_buy = "В путь",
  islands_here = "Вы здесь",
  islands_sold = "Продан",
  islands_total = "Итого",
  islands_hidden = "Неведомые воды",
  islands_hidden_how = "Кто знает, что там за туманом?",
  islands_welcome = "Вас встречает",
  revenue_upper = "БОНУС ДОХОДА",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Улучшить",
  kit_max = "МАКС",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Управление",
  manager_tab_build = "Стройка",
  manager_tab_marketing = "Реклама",
  manager_tab_stats = "Статистика",

  build = "Построить",
  -- An island's name follows.
  game_available = "Нужен остров",
  build_open = "Открыто!",
  build_visit = "К островам",
  build_coming_soon = "Уже скоро",
  build_coming_soon_caption = "Кто-то вот-вот вылупится...",

  marketing_invitation = "Расскажите о парке, и машин станет больше!",
  marketing_visitors = "Больше гостей",
  marketing_minutes = "Минуты",
  marketing_start = "Запустить",
  marketing_running = "Реклама уже идёт!",

  stats_earnings = "Доход",
  stats_rides = "Аттракционы",
  stats_entrance = "Вход",
  stats_parking = "Парковка",
  stats_visitors = "Гости",
  stats_visitor_rate = "Приток",
  stats_seats = "Сиденья",
  stats_queues = "У касс",
  stats_free_parking = "Свободных мест",
  stats_level = "Уровень",
  stats_ticket = "Билет",
  stats_capacity = "Поток",
  best_ride = "Лучший доход",
  least_profit = "Худший доход",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "Приехал инвестор!",
  watch_video_title_more_coins_remove_ads = "Золотой подарок!",
  watch_video_title_vip_remove_ads = "VIP-гости по курсу!",
  watch_video_title_free_checkin_remove_ads = "Вход без очереди!",
  watch_video_title_acceleration_remove_ads = "Полный вперёд!",
  watch_video_title_x2_revenue_remove_ads = "Двойной доход!",
  watch_video_title_x2_money_remove_ads = "С возвращением!",
  offer_title_offline_plain = "Пока вас не было",

  offer_money = "Он без ума от вашего парка и хочет помочь ему вырасти.",
  offer_gold = "Он продал жемчужину и приберёг долю для вас.",
  offer_ship = "Морской гигант привезёт важных гостей. Они платят втрое!",
  offer_check_in = "Длинные очереди? Пропускайте всех через кассы без задержки.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Все аттракционы вдвое быстрее на 1 мин.",
  offer_revenue = "Всё в парке какое-то время приносит вдвое больше.",
  offer_offline = "Столько парк заработал без вас. Удвойте бесплатно!",
  offer_offline_plain = "Динозавры присмотрели за парком.",

  offer_accept = "Принять",
  offer_call = "Позвать",
  offer_start = "Поехали",
  offer_double = "Удвоить",
  offer_collect = "Забрать",
  offer_decline = "Не надо",

  offer_button_investor = "Подарок",
  offer_button_ship = "VIP",
  offer_button_check_in = "Экспресс",

  -- The quest cards and their popups.
  quest_claim = "Забрать",
  quests_title = "Задания",
  quests_daily_title = "Задания дня",

  quests_goal = "По три за раз",
  quests_goal_how = "Наверху ваши задания. Развивайте парк, чтобы заполнить шкалы.",
  quests_find = "Найдите место",
  quests_find_how = "Нажмите на карточку, чтобы перенестись к цели.",
  quests_claim = "Заберите награду",
  quests_claim_how = "Полная шкала даёт деньги или золото, а затем новое задание.",
  quests_gold = "Золото для яиц",
  quests_gold_how = "Тратьте его в автоматах с яйцами. Каждая фигурка помогает парку.",
  quests_keep = "Успехи с вами",
  quests_keep_how = "Ваши рекорды плывут с вами на каждый новый остров.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Настройки",
  settings_sound = "Звук",
  settings_music = "Музыка",
  settings_language = "Язык",
  settings_frame_rate = "Кадров в секунду",
  settings_rate_us = "Оценить",
  settings_memory_title = "Вы уверены?",
  settings_memory_warning = "На устройстве мало памяти. При высокой частоте кадров игра может тормозить.",
  settings_yes = "Да",
  settings_no = "Нет",

  money_format_title = "Большие числа",
  money_format_caption = "Каждая буква в тысячу раз больше предыдущей.",
  money_format_zeros = "Нулей:",

  rating_title = "Нравится игра?",
  rating_question = "Сколько звёзд поставите игре?",
  rating_submit = "Оценить",

  internet_title = "Нет соединения",
  internet_message = "Парку нужна сеть. Подключитесь и запустите игру снова.",
  internet_quit = "Выйти",

  -- The tutorial's own screens.
  tutorial_guide = "Рейнджер Рекс",
  tutorial_info = "День открытия",
  skip_button = "Пропустить",
  skip_title = "Пропустить обучение?",
  skip_text = "Рейнджер Рекс оставит вам парк и 500 на первое время.",
  skip_ok = "Пропустить",
  skip_cancel = "Остаться",
}
