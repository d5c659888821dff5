-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "Cấp",
  max = "TỐI ĐA",
  construction_buy = "Mua",
  construction_bought = "Đang trực",
  construction_build = "Xây",

  car_park_title = "Bãi Xe",
  car_park_places = "Chỗ đỗ xe",
  car_park_places_caption = "Thêm chỗ, thêm xe",
  car_park_camera = "Camera an ninh",
  car_park_camera_caption = "Tăng thu nhập bãi xe",
  car_park_guard = "Bảo vệ",
  car_park_guard_caption = "Xe an toàn, khách trả thêm",

  entrance_title = "Cổng Vào",
  entrance_build = "Quầy vé mới",
  entrance_build_caption = "Đón nhiều khách cùng lúc hơn",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "Phục vụ <sprite=4>",
  booth_good = "Thoáng",
  booth_normal = "Đông",
  booth_overloaded = "Quá tải",

  attraction_ticket = "Giá vé",
  attraction_seat = "Ghế ngồi",
  attraction_queue = "Hàng chờ",
  attraction_hold = "Giữ để mua nhanh",
  attraction_level_up = "Lên cấp!",
  attraction_developments = "Cột mốc",
  attraction_opening = "Ngày Khai Trương",

  restroom_title = "Nhà Vệ Sinh",
  restroom_sparkle = "Tân trang",
  restroom_sparkle_caption = "Nâng cấp nhà vệ sinh",
  restroom_toilet = "Buồng vệ sinh",
  restroom_toilet_caption = "Thêm một buồng nữa",

  -- The buttons at the foot of the screen.
  display_build = "Xây dựng",
  display_marketing = "Quảng cáo",
  display_islands = "Đảo",

  -- The collection of figures, the shop and the hatching.
  figures_title = "Mô Hình",
  figures_whole_park = "Cả công viên",
  figures_get = "Tìm mô hình",
  figures_new = "MỚI!",
  figures_next = "Tiếp",
  figures_back = "Quay lại",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "mảnh sưu tập",

  rarity_normal = "Thường",
  rarity_special = "Hiếm",
  rarity_collector = "Cực hiếm",

  shop_title = "Tiệm Trứng",
  shop_hint = "Làm nhiệm vụ để nhận vàng",
  shop_hatch = "Ấp ngay!",
  normal_pet_pack = "Máy Trứng Rừng Xanh",
  normal_pet_des = "Trong trứng có mảnh mô hình. Sưu tập để công viên nhận thưởng vĩnh viễn!",
  special_pet_pack = "Máy Trứng Hoàng Gia",
  special_pet_des = "Cả núi mảnh ghép, kèm trứng vàng cho dân sưu tập thứ thiệt!",
  machine_nothing_left = "Mọi mô hình trong trứng của máy này đã hoàn chỉnh. Không còn gì để nở nữa!",

  -- The island list and the banner over a new island.
  islands_title = "Quần Đảo",
  islands_how = "Làm lại từ đầu trên đảo mới, có trò chơi mới và thu nhập cao hơn hẳn. Vàng và mô hình vẫn còn!",
  islands_buy = "Ra khơi",
  islands_here = "Bạn ở đây",
  islands_sold = "Đã bán",
  islands_total = "Tổng",
  islands_hidden = "Vùng biển lạ",
  islands_hidden_how = "Ai biết sau màn sương có gì?",
  islands_welcome = "Chào mừng đến",
  revenue_upper = "THƯỞNG THU NHẬP",

  -- The words on the widget kit's own parts.
  kit_upgrade = "Nâng cấp",
  kit_max = "TỐI ĐA",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "Quản Lý",
  manager_tab_build = "Xây dựng",
  manager_tab_marketing = "Quảng cáo",
  manager_tab_stats = "Thống kê",

  build = "Xây",
  -- An island's name follows.
  game_available = "Mở khóa ở",
  build_open = "Đã mở!",
  build_visit = "Xem đảo",
  build_coming_soon = "Sắp ra mắt",
  build_coming_soon_caption = "Có gì đó sắp nở...",

  marketing_invitation = "Tiếng lành đồn xa, xe kéo đến nhà!",
  marketing_visitors = "Thêm khách",
  marketing_minutes = "Phút",
  marketing_start = "Chạy quảng cáo",
  marketing_running = "Đang chạy quảng cáo!",

  stats_earnings = "Thu nhập",
  stats_rides = "Trò chơi",
  stats_entrance = "Cổng vào",
  stats_parking = "Bãi xe",
  stats_visitors = "Du khách",
  stats_visitor_rate = "Lượt đến",
  stats_seats = "Số ghế",
  stats_queues = "Chờ mua vé",
  stats_free_parking = "Chỗ đỗ trống",
  stats_level = "Cấp",
  stats_ticket = "Giá vé",
  stats_capacity = "Công suất",
  best_ride = "Lời nhất",
  least_profit = "Ít lời nhất",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "Nhà đầu tư đến!",
  watch_video_title_more_coins_remove_ads = "Món quà vàng!",
  watch_video_title_vip_remove_ads = "Khách VIP cập bến!",
  watch_video_title_free_checkin_remove_ads = "Vào cổng nhanh!",
  watch_video_title_acceleration_remove_ads = "Tăng hết tốc lực!",
  watch_video_title_x2_revenue_remove_ads = "Thu nhập gấp đôi!",
  watch_video_title_x2_money_remove_ads = "Mừng bạn trở lại!",
  offer_title_offline_plain = "Khi bạn đi vắng",

  offer_money = "Ông ấy mê công viên của bạn và muốn giúp nó lớn hơn nữa.",
  offer_gold = "Ông ấy vừa bán ngọc trai và để phần cho bạn.",
  offer_ship = "Gọi khủng long biển chở khách VIP đến. Vé nào họ cũng trả gấp ba!",
  offer_check_in = "Hàng dài quá? Cho mọi khách qua thẳng quầy vé trong một lúc.",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "Mọi trò chơi chạy nhanh gấp đôi trong 1 phút.",
  offer_revenue = "Cả công viên thu gấp đôi trong một lúc.",
  offer_offline = "Công viên kiếm được chừng này khi bạn vắng. Nhân đôi miễn phí!",
  offer_offline_plain = "Bầy khủng long đã trông công viên giúp bạn.",

  offer_accept = "Nhận",
  offer_call = "Gọi ngay",
  offer_start = "Bắt đầu",
  offer_double = "Nhân đôi",
  offer_collect = "Nhận",
  offer_decline = "Thôi, cảm ơn",

  offer_button_investor = "Quà",
  offer_button_ship = "VIP",
  offer_button_check_in = "Vào nhanh",

  -- The quest cards and their popups.
  quest_claim = "Nhận",
  quests_title = "Nhiệm Vụ",
  quests_daily_title = "Nhiệm Vụ Ngày",

  quests_goal = "Ba việc một lúc",
  quests_goal_how = "Các thẻ phía trên là nhiệm vụ. Phát triển công viên để làm đầy thanh.",
  quests_find = "Tìm địa điểm",
  quests_find_how = "Chạm vào thẻ để bay tới nơi cần đến.",
  quests_claim = "Nhận thưởng",
  quests_claim_how = "Đầy thanh sẽ được tiền hoặc vàng, rồi có nhiệm vụ mới.",
  quests_gold = "Vàng ấp trứng",
  quests_gold_how = "Dùng vàng ở máy trứng. Mô hình nào cũng giúp ích cho công viên.",
  quests_keep = "Giữ tiến độ",
  quests_keep_how = "Kỷ lục của bạn sẽ theo bạn đến mọi đảo mới.",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "Cài Đặt",
  settings_sound = "Âm thanh",
  settings_music = "Nhạc",
  settings_language = "Ngôn ngữ",
  settings_frame_rate = "Khung hình/giây",
  settings_rate_us = "Đánh giá",
  settings_memory_title = "Bạn chắc chứ?",
  settings_memory_warning = "Máy này có ít bộ nhớ. Tăng tốc độ khung hình có thể làm game bị giật.",
  settings_yes = "Có",
  settings_no = "Không",

  money_format_title = "Số lớn",
  money_format_caption = "Mỗi chữ cái lớn gấp nghìn lần chữ đứng trước.",
  money_format_zeros = "Chữ số 0:",

  rating_title = "Bạn thấy vui chứ?",
  rating_question = "Fossil Cove xứng đáng mấy sao?",
  rating_submit = "Đánh giá",

  internet_title = "Mất kết nối",
  internet_message = "Công viên cần có mạng. Hãy kết nối rồi mở lại game.",
  internet_quit = "Thoát",

  -- The tutorial's own screens.
  tutorial_guide = "Kiểm Lâm Rex",
  tutorial_info = "Khai trương",
  skip_button = "Bỏ qua",
  skip_title = "Bỏ qua hướng dẫn?",
  skip_text = "Kiểm Lâm Rex sẽ giao công viên cho bạn, kèm 500 làm vốn.",
  skip_ok = "Bỏ qua",
  skip_cancel = "Ở lại",
}
