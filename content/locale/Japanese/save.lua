-- The notice about a save that could not be read or found.
local kept = "\n破損したファイルはセーブフォルダーに残っています。"

return {
  save_damaged = "セーブデータの破損",
  save_restored = "セーブデータを読み込めないため、最後の正常なコピーから再開します。" .. kept,
  save_lost = "セーブデータを読み込めず、正常なコピーもないため、新しいパークを始めます。" .. kept,
  save_missing = "セーブデータが見つかりません",
  save_found_copy = "セーブデータが見つからないため、最後の正常なコピーから再開します。",
  save_go_on = "続ける",
}
