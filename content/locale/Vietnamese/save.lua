-- The notice about a save that could not be read or found.
local kept = "\nTệp bị hỏng được giữ trong thư mục lưu."

return {
  save_damaged = "Bản lưu bị hỏng",
  save_restored = "Không đọc được bản lưu. Bạn sẽ chơi tiếp từ bản sao tốt gần nhất." .. kept,
  save_lost = "Không đọc được bản lưu và không có bản sao tốt. Một công viên mới bắt đầu." .. kept,
  save_missing = "Không tìm thấy bản lưu",
  save_found_copy = "Không tìm thấy bản lưu. Bạn sẽ chơi tiếp từ bản sao tốt gần nhất.",
  save_go_on = "Tiếp tục",
}
