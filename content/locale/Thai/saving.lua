-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "ความคืบหน้าตั้งแต่ {time} ยังไม่ได้บันทึก ดิสก์เต็มหรือโฟลเดอร์เป็นแบบอ่านอย่างเดียวหรือไม่ เกมจะพยายามบันทึกต่อไป",
  save_failing_quit = "บันทึกความคืบหน้าตั้งแต่ {time} ไม่ได้ ดิสก์เต็มหรือโฟลเดอร์เป็นแบบอ่านอย่างเดียวหรือไม่",
}
