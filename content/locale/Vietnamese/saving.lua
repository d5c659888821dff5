-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Tiến trình từ {time} chưa được lưu. Ổ đĩa đã đầy hay thư mục chỉ cho phép đọc? Trò chơi vẫn tiếp tục thử.",
  save_failing_quit = "Không lưu được tiến trình từ {time}. Ổ đĩa đã đầy hay thư mục chỉ cho phép đọc?",
}
