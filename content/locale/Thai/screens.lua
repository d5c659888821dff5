-- The texts of the screens, in the order of the English topics.
return {
  -- The popups of the car park, the entrance, the attractions and the restroom.
  level = "เลเวล",
  max = "สูงสุด",
  construction_buy = "ซื้อ",
  construction_bought = "ประจำการ",
  construction_build = "สร้าง",

  car_park_title = "ลานจอดรถ",
  car_park_places = "ที่จอดรถ",
  car_park_places_caption = "ที่ยิ่งเยอะ รถยิ่งมา",
  car_park_camera = "กล้องวงจรปิด",
  car_park_camera_caption = "เพิ่มรายได้ค่าจอดรถ",
  car_park_guard = "ยามเฝ้ารถ",
  car_park_guard_caption = "รถปลอดภัย ยิ่งจ่ายเพิ่ม",

  entrance_title = "ทางเข้า",
  entrance_build = "ช่องขายตั๋วใหม่",
  entrance_build_caption = "รับลูกค้าพร้อมกันได้มากขึ้น",
  -- The guests a minute follow it, with no blank between.
  client_attack_to = "รับได้ <sprite=4>",
  booth_good = "คล่องตัว",
  booth_normal = "คนเยอะ",
  booth_overloaded = "แออัด",

  attraction_ticket = "ราคาตั๋ว",
  attraction_seat = "ที่นั่ง",
  attraction_queue = "แถวคิว",
  attraction_hold = "กดค้างเพื่อซื้อเร็วขึ้น",
  attraction_level_up = "เลเวลอัป!",
  attraction_developments = "เป้าหมาย",
  attraction_opening = "วันเปิดตัว",

  restroom_title = "ห้องน้ำ",
  restroom_sparkle = "ขัดให้เงาวับ",
  restroom_sparkle_caption = "เพิ่มเลเวลห้องน้ำ",
  restroom_toilet = "ห้องสุขา",
  restroom_toilet_caption = "เพิ่มอีกหนึ่งห้อง",

  -- The buttons at the foot of the screen.
  display_build = "สร้าง",
  display_marketing = "โฆษณา",
  display_islands = "เกาะ",

  -- The collection of figures, the shop and the hatching.
  figures_title = "ฟิกเกอร์",
  figures_whole_park = "ทั้งสวนสนุก",
  figures_get = "หาฟิกเกอร์",
  figures_new = "ใหม่!",
  figures_next = "ถัดไป",
  figures_back = "กลับ",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "ชิ้นเข้าคลังสะสม",

  rarity_normal = "ธรรมดา",
  rarity_special = "หายาก",
  rarity_collector = "ของสะสม",

  shop_title = "ร้านไข่",
  shop_hint = "ทำภารกิจเพื่อรับทอง",
  shop_hatch = "ฟักเลย!",
  normal_pet_pack = "ตู้ไข่พงไพร",
  normal_pet_des = "ในไข่มีชิ้นส่วนฟิกเกอร์ สะสมไว้เพื่อรับโบนัสถาวรให้สวนสนุก!",
  special_pet_pack = "ตู้ไข่ราชา",
  special_pet_des = "ชิ้นส่วนกองโต พร้อมไข่ทองคำสำหรับนักสะสมตัวจริง!",
  machine_nothing_left = "ฟิกเกอร์ทุกตัวจากไข่ของเครื่องนี้ครบแล้ว ไม่มีอะไรให้ฟักอีกแล้ว!",

  -- The island list and the banner over a new island.
  islands_title = "หมู่เกาะ",
  islands_how = "เริ่มใหม่บนเกาะใหม่ ได้เครื่องเล่นใหม่และรายได้สูงขึ้นมาก\nทองกับฟิกเกอร์ตามไปด้วย!",
  islands_buy = "ออกเรือ",
  islands_here = "คุณอยู่ที่นี่",
  islands_sold = "ขายแล้ว",
  islands_total = "รวม",
  islands_hidden = "น่านน้ำลึกลับ",
  islands_hidden_how = "ใครจะรู้ว่ามีอะไรอยู่หลังหมอก?",
  islands_welcome = "ยินดีต้อนรับสู่",
  revenue_upper = "โบนัสรายได้",

  -- The words on the widget kit's own parts.
  kit_upgrade = "อัปเกรด",
  kit_max = "สูงสุด",

  -- The park manager's three tabs, and the short statistics.
  manager_title = "จัดการสวนสนุก",
  manager_tab_build = "สร้าง",
  manager_tab_marketing = "โฆษณา",
  manager_tab_stats = "สถิติ",

  build = "สร้าง",
  -- An island's name follows.
  game_available = "มาพร้อมกับ",
  build_open = "เปิดแล้ว!",
  build_visit = "ดูเกาะ",
  build_coming_soon = "เร็วๆ นี้",
  build_coming_soon_caption = "มีบางอย่างกำลังฟัก...",

  marketing_invitation = "บอกต่อให้ทั่ว แล้วรถจะมาเพิ่ม!",
  marketing_visitors = "ลูกค้าเพิ่ม",
  marketing_minutes = "นาที",
  marketing_start = "เริ่มโฆษณา",
  marketing_running = "กำลังโฆษณาอยู่!",

  stats_earnings = "รายได้",
  stats_rides = "เครื่องเล่น",
  stats_entrance = "ทางเข้า",
  stats_parking = "ลานจอดรถ",
  stats_visitors = "ลูกค้า",
  stats_visitor_rate = "คนมาเที่ยว",
  stats_seats = "ที่นั่ง",
  stats_queues = "คิวซื้อตั๋ว",
  stats_free_parking = "ที่จอดว่าง",
  stats_level = "เลเวล",
  stats_ticket = "ตั๋ว",
  stats_capacity = "รับได้",
  best_ride = "ทำเงินมากสุด",
  least_profit = "ทำเงินน้อยสุด",

  -- The offer dialog and the boosters' buttons.
  watch_video_title_more_money_remove_ads = "นักลงทุนมาแล้ว!",
  watch_video_title_more_coins_remove_ads = "ของขวัญทองคำ!",
  watch_video_title_vip_remove_ads = "แขก VIP มาแล้ว!",
  watch_video_title_free_checkin_remove_ads = "เข้าช่องด่วน!",
  watch_video_title_acceleration_remove_ads = "เดินหน้าเต็มกำลัง!",
  watch_video_title_x2_revenue_remove_ads = "รายได้สองเท่า!",
  watch_video_title_x2_money_remove_ads = "ยินดีต้อนรับกลับ!",
  offer_title_offline_plain = "ตอนที่คุณไม่อยู่",

  offer_money = "เขาหลงรักสวนสนุกของคุณ และอยากช่วยให้ใหญ่ขึ้นอีก",
  offer_gold = "เขาขายไข่มุกได้ และเก็บส่วนแบ่งไว้ให้คุณ",
  offer_ship = "เรียกยักษ์ทะเลให้พาแขก VIP มาส่ง\nพวกเขาจ่ายค่าตั๋วสามเท่าทุกใบ!",
  offer_check_in = "คิวยาวเหรอ? ให้ลูกค้าทุกคนผ่านช่องขายตั๋วได้ทันทีสักพัก",
  -- The game puts the real minutes in place of each "1".
  ["1min_x2_speed"] = "เครื่องเล่นทุกอย่างเร็วขึ้นสองเท่า นาน 1 นาที",
  offer_revenue = "ทุกอย่างในสวนสนุกทำเงินสองเท่าไปสักพัก",
  offer_offline = "นี่คือรายได้ตอนที่คุณไม่อยู่ เพิ่มเป็นสองเท่าได้ฟรี!",
  offer_offline_plain = "เหล่าไดโนเสาร์ช่วยเฝ้าสวนสนุกให้คุณ",

  offer_accept = "รับเลย",
  offer_call = "เรียกเลย",
  offer_start = "ลุยเลย",
  offer_double = "รับสองเท่า",
  offer_collect = "รับเงิน",
  offer_decline = "ไม่เป็นไร",

  offer_button_investor = "ของขวัญ",
  offer_button_ship = "VIP",
  offer_button_check_in = "ช่องด่วน",

  -- The quest cards and their popups.
  quest_claim = "รับรางวัล",
  quests_title = "ภารกิจ",
  quests_daily_title = "ภารกิจรายวัน",

  quests_goal = "ครั้งละสามอย่าง",
  quests_goal_how = "การ์ดด้านบนคือภารกิจของคุณ พัฒนาสวนสนุกเพื่อเติมแถบให้เต็ม",
  quests_find = "หาจุดหมาย",
  quests_find_how = "แตะการ์ดเพื่อไปยังจุดที่ต้องทำภารกิจ",
  quests_claim = "รับรางวัล",
  quests_claim_how = "แถบเต็มแล้วจะได้เงินหรือทอง และมีภารกิจใหม่มาแทน",
  quests_gold = "ใช้ทองฟักไข่",
  quests_gold_how = "ใช้ทองกับตู้ไข่ ฟิกเกอร์ทุกตัวช่วยสวนสนุกของคุณได้",
  quests_keep = "ผลงานไม่หาย",
  quests_keep_how = "สถิติที่ดีที่สุดจะตามคุณไปทุกเกาะ",

  -- The settings with their pages, the rating dialog and the internet dialog.
  settings_title = "ตั้งค่า",
  settings_sound = "เสียง",
  settings_music = "เพลง",
  settings_language = "ภาษา",
  settings_frame_rate = "เฟรมต่อวินาที",
  settings_rate_us = "ให้คะแนน",
  settings_memory_title = "แน่ใจไหม?",
  settings_memory_warning = "เครื่องนี้มีหน่วยความจำน้อย หากเพิ่มอัตราเฟรม เกมอาจกระตุก",
  settings_yes = "ใช่",
  settings_no = "ไม่",

  money_format_title = "หน่วยตัวเลข",
  money_format_caption = "ตัวอักษรแต่ละตัวมีค่าเป็นพันเท่าของตัวก่อนหน้า",
  money_format_zeros = "จำนวนศูนย์:",

  rating_title = "สนุกไหม?",
  rating_question = "ให้ Fossil Cove กี่ดาวดี?",
  rating_submit = "ให้คะแนน",

  internet_title = "ไม่มีการเชื่อมต่อ",
  internet_message = "สวนสนุกต้องใช้เครือข่าย โปรดเชื่อมต่อแล้วเปิดเกมอีกครั้ง",
  internet_quit = "ออก",

  -- The tutorial's own screens.
  tutorial_guide = "เรนเจอร์เร็กซ์",
  tutorial_info = "วันเปิดตัว",
  skip_button = "ข้าม",
  skip_title = "ข้ามการแนะนำไหม?",
  skip_text = "เรนเจอร์เร็กซ์จะฝากสวนสนุกไว้กับคุณ\nพร้อมเงินตั้งต้น 500",
  skip_ok = "ข้าม",
  skip_cancel = "ดูต่อ",
}
