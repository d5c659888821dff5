-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "レベル",
  max = "MAX",
  construction_buy = "購入",
  construction_bought = "警備中",
  construction_build = "建設",

  car_park_title = "駐車場",
  car_park_places = "駐車スペース",
  car_park_places_caption = "広げて車を増やそう",
  car_park_camera = "防犯カメラ",
  car_park_camera_caption = "駐車場の収入アップ",
  car_park_guard = "警備員",
  car_park_guard_caption = "安心で収入がさらにアップ",

  entrance_title = "入口",
  entrance_build = "新しい窓口",
  entrance_build_caption = "一度に入れる人数アップ",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "受付 <sprite=4>",
  booth_good = "快適",
  booth_normal = "やや混雑",
  booth_overloaded = "大混雑",

  attraction_ticket = "チケット価格",
  attraction_seat = "座席",
  attraction_queue = "待ち列",
  attraction_hold = "長押しで連続購入",
  attraction_level_up = "レベルアップ！",
  attraction_developments = "成長の記録",
  attraction_opening = "開園初日",

  restroom_title = "トイレ",
  restroom_sparkle = "ぴかぴかにする",
  restroom_sparkle_caption = "トイレのレベルアップ",
  restroom_toilet = "個室",
  restroom_toilet_caption = "個室をひとつ増やす",

  -- The buttons at the foot of the screen.
  display_build = "建設",
  display_marketing = "宣伝",
  display_islands = "島",

  -- The collection of figures, the shop and the hatching.
  figures_title = "フィギュア",
  figures_whole_park = "パーク全体",
  figures_get = "フィギュア入手",
  figures_new = "NEW!",
  figures_next = "次へ",
  figures_back = "戻る",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "ピース獲得",

  rarity_normal = "ノーマル",
  rarity_special = "レア",
  rarity_collector = "プレミア",

  shop_title = "タマゴショップ",
  shop_hint = "クエストでゴールドを集めよう",
  shop_hatch = "ふ化！",
  normal_pet_pack = "ジャングル号",
  normal_pet_des = "タマゴの中身はフィギュアのピース。集めるとパークにずっと続くボーナス！",
  special_pet_pack = "ロイヤル号",
  special_pet_des = "ピースがどっさり！コレクター必見の金のタマゴも！",
  machine_nothing_left = "このマシンのフィギュアはすべてコンプリート！もう孵すタマゴはありません。",

  -- The island list and the banner over a new island.
  islands_title = "島めぐり",
  islands_how = "新しい島で再出発！乗り物が増え、収入も大幅アップ。ゴールドとフィギュアは引き継げます。",
  islands_buy = "出航",
  islands_here = "現在地",
  islands_sold = "売却済",
  islands_total = "合計",
  islands_hidden = "未知の海域",
  islands_hidden_how = "霧の向こうには何がある？",
  islands_welcome = "ようこそ",
  revenue_upper = "収入ボーナス",

  -- The words on the widget kit's own parts.
  kit_upgrade = "強化",
  kit_max = "MAX",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "パーク管理",
  manager_tab_build = "建設",
  manager_tab_marketing = "宣伝",
  manager_tab_stats = "統計",

  build = "建設",
  -- An island's name follows.
  game_available = "解放される島：",
  build_open = "営業中！",
  build_visit = "島を見る",
  build_coming_soon = "近日公開",
  build_coming_soon_caption = "何かが生まれそう…",

  marketing_invitation = "宣伝して、もっと車を呼びこもう！",
  marketing_visitors = "来園者アップ",
  marketing_minutes = "時間（分）",
  marketing_start = "宣伝スタート",
  marketing_running = "ただいま宣伝中！",

  stats_earnings = "収入",
  stats_rides = "乗り物",
  stats_entrance = "入口",
  stats_parking = "駐車場",
  stats_visitors = "来園者",
  stats_visitor_rate = "来園ペース",
  stats_seats = "座席数",
  stats_queues = "窓口の行列",
  stats_free_parking = "駐車場の空き",
  stats_level = "レベル",
  stats_ticket = "チケット",
  stats_capacity = "回転率",
  best_ride = "稼ぎ頭",
  least_profit = "伸び悩み",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "投資家が来た！",
  watch_video_title_more_coins_remove_ads = "金のおくりもの！",
  watch_video_title_vip_remove_ads = "VIPご一行さま！",
  watch_video_title_free_checkin_remove_ads = "スイスイ入場！",
  watch_video_title_acceleration_remove_ads = "全速前進！",
  watch_video_title_x2_revenue_remove_ads = "収入2倍！",
  watch_video_title_x2_money_remove_ads = "おかえりなさい！",
  offer_title_offline_plain = "お留守のあいだに",

  offer_money = "パークに一目ぼれ！もっと大きくする手助けをしたいそうです。",
  offer_gold = "真珠が売れたので、おすそ分けだそうです。",
  offer_ship = "海の巨竜を呼んでVIPを迎えよう。\nどのチケットも3倍払ってくれます！",
  offer_check_in = "行列が長い？しばらくの間、全員が窓口を待たずに通れます。",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "1分間、すべての乗り物が2倍の速さで動きます。",
  offer_revenue = "しばらくの間、パークのすべての収入が2倍になります。",
  offer_offline = "留守中にこれだけ稼ぎました。\n無料で2倍にできます！",
  offer_offline_plain = "恐竜たちがパークの店番をしてくれました。",

  offer_accept = "受け取る",
  offer_call = "呼ぶ",
  offer_start = "スタート",
  offer_double = "2倍にする",
  offer_collect = "受け取る",
  offer_decline = "やめておく",

  offer_button_investor = "ギフト",
  offer_button_ship = "VIP",
  offer_button_check_in = "スイスイ",

  -- The quest cards and their popups.
  quest_claim = "受け取る",
  quests_title = "クエスト",
  quests_daily_title = "デイリークエスト",

  quests_goal = "一度に3つ",
  quests_goal_how = "上のカードがクエストです。パークを育ててゲージをためよう。",
  quests_find = "場所を探そう",
  quests_find_how = "カードをタップすると、その場所へひとっ飛び。",
  quests_claim = "報酬をもらおう",
  quests_claim_how = "ゲージ満タンでお金やゴールドを獲得。次のクエストが届きます。",
  quests_gold = "ゴールドでタマゴを",
  quests_gold_how = "タマゴマシンで使おう。どのフィギュアもパークの力になります。",
  quests_keep = "記録は引き継ぎ",
  quests_keep_how = "最高記録は、新しい島にも持っていけます。",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "設定",
  settings_sound = "効果音",
  settings_music = "音楽",
  settings_language = "言語",
  settings_frame_rate = "フレームレート",
  settings_rate_us = "評価する",
  settings_memory_title = "よろしいですか？",
  settings_memory_warning = "この端末はメモリが少ないため、フレームレートを上げると動作が重くなることがあります。",
  settings_yes = "はい",
  settings_no = "いいえ",

  money_format_title = "大きな数の単位",
  money_format_caption = "文字がひとつ進むごとに1000倍になります。",
  money_format_zeros = "ゼロの数：",

  rating_title = "楽しんでいますか？",
  rating_question = "Fossil Coveに星をいくつ付けますか？",
  rating_submit = "評価する",

  internet_title = "接続できません",
  internet_message = "パークにはネットワークが必要です。接続してから、もう一度起動してください。",
  internet_quit = "終了",

  -- The tutorial's own screens.
  tutorial_guide = "レックス隊長",
  tutorial_info = "開園初日",
  skip_button = "スキップ",
  skip_title = "案内をスキップする？",
  skip_text = "レックス隊長が、開園資金500とパークをあなたに託します。",
  skip_ok = "スキップ",
  skip_cancel = "続ける",
}
