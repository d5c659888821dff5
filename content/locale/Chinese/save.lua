-- The notice about a save that could not be read or found.
local kept = "\n损坏的文件保留在存档文件夹中。"

return {
  save_damaged = "存档已损坏",
  save_restored = "无法读取存档，将从最近的完好备份继续。" .. kept,
  save_lost = "无法读取存档，也没有完好的备份，将开始新的乐园。" .. kept,
  save_missing = "未找到存档",
  save_found_copy = "未找到存档，将从最近的完好备份继续。",
  save_go_on = "继续",
}
