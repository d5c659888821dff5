-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "等级",
  max = "满级",
  construction_buy = "购买",
  construction_bought = "执勤中",
  construction_build = "建造",

  car_park_title = "停车场",
  car_park_places = "停车位",
  car_park_places_caption = "车位越多，来车越多",
  car_park_camera = "监控摄像头",
  car_park_camera_caption = "提高停车收入",
  car_park_guard = "保安",
  car_park_guard_caption = "停得放心，付得更多",

  entrance_title = "入口",
  entrance_build = "新售票亭",
  entrance_build_caption = "同时接待更多游客",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "接待 <sprite=4>",
  booth_good = "畅通",
  booth_normal = "繁忙",
  booth_overloaded = "拥挤",

  attraction_ticket = "票价",
  attraction_seat = "座位",
  attraction_queue = "排队区",
  attraction_hold = "长按连续购买",
  attraction_level_up = "升级啦！",
  attraction_developments = "里程碑",
  attraction_opening = "开园日",

  restroom_title = "洗手间",
  restroom_sparkle = "装修一新",
  restroom_sparkle_caption = "提升洗手间等级",
  restroom_toilet = "隔间",
  restroom_toilet_caption = "增加一个隔间",

  -- The buttons at the foot of the screen.
  display_build = "建造",
  display_marketing = "宣传",
  display_islands = "岛屿",

  -- The collection of figures, the shop and the hatching.
  figures_title = "手办",
  figures_whole_park = "整个乐园",
  figures_get = "获取手办",
  figures_new = "新！",
  figures_next = "下一个",
  figures_back = "返回",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "碎片已收藏",

  rarity_normal = "普通",
  rarity_special = "稀有",
  rarity_collector = "典藏",

  shop_title = "扭蛋商店",
  shop_hint = "完成任务可获得黄金",
  shop_hatch = "孵化！",
  normal_pet_pack = "丛林扭蛋机",
  normal_pet_des = "蛋里藏着手办碎片。\n集齐它们，为乐园带来永久加成！",
  special_pet_pack = "皇家扭蛋机",
  special_pet_des = "海量碎片，还有为收藏家准备的金蛋！",
  machine_nothing_left = "它蛋里的手办已全部集齐，\n没有可以孵化的了！",

  -- The island list and the banner over a new island.
  islands_title = "岛屿",
  islands_how = "在新岛屿重新开始，解锁新项目，收入大涨。\n黄金和手办都会保留！",
  islands_buy = "起航",
  islands_here = "当前位置",
  islands_sold = "已售出",
  islands_total = "合计",
  islands_hidden = "未知海域",
  islands_hidden_how = "迷雾那头会有什么呢？",
  islands_welcome = "欢迎来到",
  revenue_upper = "收入加成",

  -- The words on the widget kit's own parts.
  kit_upgrade = "升级",
  kit_max = "满级",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "乐园管理",
  manager_tab_build = "建造",
  manager_tab_marketing = "宣传",
  manager_tab_stats = "统计",

  build = "建造",
  -- An island's name follows.
  game_available = "解锁岛屿：",
  build_open = "营业中！",
  build_visit = "查看岛屿",
  build_coming_soon = "敬请期待",
  build_coming_soon_caption = "有什么正在破壳……",

  marketing_invitation = "打响名气，引来更多车辆！",
  marketing_visitors = "游客增加",
  marketing_minutes = "分钟",
  marketing_start = "开始宣传",
  marketing_running = "宣传进行中！",

  stats_earnings = "收入",
  stats_rides = "游乐项目",
  stats_entrance = "入口",
  stats_parking = "停车场",
  stats_visitors = "游客",
  stats_visitor_rate = "客流量",
  stats_seats = "项目座位",
  stats_queues = "售票亭排队",
  stats_free_parking = "空余车位",
  stats_level = "等级",
  stats_ticket = "票价",
  stats_capacity = "接待量",
  best_ride = "收益最高",
  least_profit = "收益最低",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "投资人来了！",
  watch_video_title_more_coins_remove_ads = "黄金好礼！",
  watch_video_title_vip_remove_ads = "贵宾驾到！",
  watch_video_title_free_checkin_remove_ads = "快速入园！",
  watch_video_title_acceleration_remove_ads = "全速前进！",
  watch_video_title_x2_revenue_remove_ads = "收入翻倍！",
  watch_video_title_x2_money_remove_ads = "欢迎回来！",
  offer_title_offline_plain = "你不在的时候",

  offer_money = "他对你的乐园一见倾心，\n想帮它越做越大。",
  offer_gold = "他卖掉了一颗珍珠，还给你留了一份。",
  offer_ship = "召唤海中巨兽送来贵宾。\n他们每张票都付三倍价钱！",
  offer_check_in = "队伍太长？一段时间内，\n所有游客都能直接通过售票亭。",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "所有项目速度翻倍，持续1分钟。",
  offer_revenue = "一段时间内，乐园的所有收入翻倍。",
  offer_offline = "这是你不在时乐园赚到的钱。\n免费翻倍吧！",
  offer_offline_plain = "恐龙们一直在替你照看乐园。",

  offer_accept = "收下",
  offer_call = "召唤",
  offer_start = "开始",
  offer_double = "翻倍",
  offer_collect = "领取",
  offer_decline = "不了，谢谢",

  offer_button_investor = "礼物",
  offer_button_ship = "贵宾",
  offer_button_check_in = "快速入园",

  -- The quest cards and their popups.
  quest_claim = "领取",
  quests_title = "任务",
  quests_daily_title = "每日任务",

  quests_goal = "一次三个",
  quests_goal_how = "顶部的卡片就是任务。发展乐园，填满进度条吧。",
  quests_find = "找到地点",
  quests_find_how = "点击卡片，即可飞往任务地点。",
  quests_claim = "领取奖励",
  quests_claim_how = "进度条满后可得钞票或黄金，新任务随即到来。",
  quests_gold = "黄金孵蛋",
  quests_gold_how = "把黄金投进扭蛋机。每个手办都能帮到乐园。",
  quests_keep = "进度随行",
  quests_keep_how = "你的最佳纪录会随你前往每座新岛。",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "设置",
  settings_sound = "音效",
  settings_music = "音乐",
  settings_language = "语言",
  settings_frame_rate = "帧率",
  settings_rate_us = "给我们评分",
  settings_memory_title = "确定吗？",
  settings_memory_warning = "此设备内存较小，提高帧率可能导致卡顿。",
  settings_yes = "是",
  settings_no = "否",

  money_format_title = "大数单位",
  money_format_caption = "每个字母都是前一个的一千倍。",
  money_format_zeros = "零的个数：",

  rating_title = "玩得开心吗？",
  rating_question = "你愿意给Fossil Cove打几颗星？",
  rating_submit = "评分",

  internet_title = "没有网络",
  internet_message = "乐园需要网络。请联网后重新启动游戏。",
  internet_quit = "退出",

  -- The tutorial's own screens.
  tutorial_guide = "雷克斯队长",
  tutorial_info = "开园日",
  skip_button = "跳过",
  skip_title = "跳过导览？",
  skip_text = "雷克斯队长会把乐园交给你，\n并留下500启动资金。",
  skip_ok = "跳过",
  skip_cancel = "继续",
}
