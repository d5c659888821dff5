-- The notice about a save that could not be read or found.
local kept = "\nไฟล์ที่เสียหายยังเก็บไว้ในโฟลเดอร์บันทึก"

return {
  save_damaged = "ไฟล์บันทึกเสียหาย",
  save_restored = "อ่านไฟล์บันทึกไม่ได้ จึงเล่นต่อจากสำเนาล่าสุดที่ยังใช้ได้" .. kept,
  save_lost = "อ่านไฟล์บันทึกไม่ได้และไม่มีสำเนาที่ใช้ได้ จึงเริ่มสวนสนุกใหม่" .. kept,
  save_missing = "ไม่พบไฟล์บันทึก",
  save_found_copy = "ไม่พบไฟล์บันทึก จึงเล่นต่อจากสำเนาล่าสุดที่ยังใช้ได้",
  save_go_on = "เล่นต่อ",
}
