-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-Xếp hàng từ kỷ Jura à!-Mở thêm quầy vé đi!-Chờ đến hóa thạch mất.-Đông quá. Về thôi!",
  bubble_rides_full = "-Trò nào cũng kín chỗ!-Hết cả chỗ xếp hàng...-Thêm ghế đi mà!-Mất công đi xa thế!",
  bubble_after_ride = "-Nữa đi! Nữa đi!-Ngày vui nhất đời!-Vui khủng luôn!-Chân bủn rủn hết rồi!-Thấy gì chưa?",
  bubble_restroom = "-Nhẹ cả người.-May mà kịp!-Không phải tôi đâu!-Khoan hãy vào nhé...",
  bubble_vip = "-Xuất hiện thế mới sang!-Tôi chỉ chọn hạng nhất!-Khỏi trả lại tiền thừa!",
  bubble_chicken_seller = "-Gà có ăn cá không nhỉ?-Cá tươi hôm nay đây!-Cục tác, về ngay đây!",
  bubble_fish_store = "-Vừa câu dưới hồ lên!-Sổng mất rồi...-Cá cắn câu kìa!",
  bubble_keeper = "-Cơm tới đây, các cưng!-Vẫn còn đủ mười ngón!-Ai ăn cá nào?",
  bubble_crocodile = "-Ngoàm!-Chỉ muốn ôm thôi mà.-Cá đó cho tôi hả?",
  bubble_wife = "-Không cá thì nhịn cơm!-Đi đi, mình ơi.-Nhớ câu con to nhé!",
  bubble_husband = "-Tuân lệnh vợ.-Anh đang định đi mà!-Anh về trước khi tối!",
  Dino = "-Grào!-Tới giờ ăn chưa?-Thêm vòng nữa nhé?-Ôi, mỏi chân quá!",

  bubble_wish_carousel = "-Thèm chơi đu quay quá!-Có mỗi một trò thôi à?",
  bubble_wish_wheel = "-Giá mà có vòng quay lớn!-Muốn ngắm cả hòn đảo!",
  bubble_wish_balloon = "-Ước gì mình biết bay!-Có khinh khí cầu không?",
  bubble_wish_up_down = "-Muốn vút lên rồi rơi xuống!-Cho trò nào thót tim đi!",
  bubble_wish_cinema = "-Muốn xem phim ghê.-Có rạp phim không nhỉ?",
  bubble_wish_river = "-Đi vượt thác thì tuyệt!-Muốn được té nước quá!",
  bubble_wish_hill_track = "-Có tàu vượt đồi không?-Phải nhanh hơn nữa!",
  bubble_wish_water_dino = "-Muốn cưỡi khủng long biển!-Khủng long biết bơi không?",
}
