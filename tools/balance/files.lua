-- Plain Lua values in files.
local files = {}

local function written(value)
  if type(value) ~= "table" then return ("%q"):format(value) end
  local fields = {}
  for key, field in pairs(value) do table.insert(fields, ("[%q] = %s,\n"):format(key, written(field))) end
  table.sort(fields)
  return "{\n" .. table.concat(fields) .. "}"
end

function files.write_text(path, text)
  local file <close> = assert(io.open(path, "w"))
  file:write(text)
end

function files.write(path, value) files.write_text(path, "return " .. written(value) .. "\n") end

--- Nil when there is no such file.
function files.read(path)
  local chunk = loadfile(path, "t", {})
  return chunk and chunk()
end

--- Where a play keeps the save with which it came to an island, and that island's figures.
function files.save(folder, island) return ("%s/save-%d.lua"):format(folder, island) end
function files.figures(folder, island) return ("%s/figures-%d.lua"):format(folder, island) end

return files
