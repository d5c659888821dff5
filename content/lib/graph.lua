-- Describes a waypoint graph by named nodes and the lines between them, and hands out the node ids.
--
--   local paths = graph.new()
--   paths:node("gate", { 0, 0, 0 })
--   paths:node("plaza", { 20, 0, 6 })
--   paths:line { "gate", { 12, 0, 0 }, "plaza" }            -- names are nodes, points are bends
--   paths:row("queue", { { 24, 0, 9 }, { 22.5, 0, 9 } })    -- the nodes "queue 1", "queue 2", joined, head first
--   paths:line { "plaza", "queue 2", one_way = true }
--
-- A name may be used before its node is placed, so several files can add to one graph. Make the graph's objects last.
local graph = {}

local Graph = {}
Graph.__index = Graph

-- Nodes nearer than this could be taken for one another, since a search starts and ends at the nearest node.
local LEAST_GAP = 0.25
-- Of the two sides of a footpath, the first lane takes the one that lies more in this direction (x, z).
local FIRST_LANE_SIDE = { 0.8, 0.6 }
-- For the developer panel's view of the graphs.
local DRAWN_SIZES = { nodeSize = 0.8, subnodeSize = 0.4 }

--- `fixed` gives ids that are not free to choose, by name: `graph.new { start = 0 }`. All others count from 1.
function graph.new(fixed)
  local self = setmetatable({ ids = {}, names = {}, next_id = 1, nodes = {}, order = {}, rows = {}, lines = {} }, Graph)
  for name, id in pairs(fixed or {}) do
    self.ids[name], self.names[id] = id, name
  end
  return self
end

local function refuse_when_built(self, what)
  if self.built then error(("%s comes after the graph's objects were made"):format(what), 3) end
end

function Graph:id(name)
  if not self.ids[name] then
    refuse_when_built(self, ('the node "%s"'):format(name))
    while self.names[self.next_id] do self.next_id = self.next_id + 1 end
    self.ids[name], self.names[self.next_id] = self.next_id, name
  end
  return self.ids[name]
end

--- Options: `rotation` (turns a car that starts the game there) and `single` (both footpaths meet in this node).
function Graph:node(name, position, options)
  refuse_when_built(self, ('the node "%s"'):format(name))
  if self.nodes[name] then error(('there are two nodes named "%s"'):format(name), 2) end
  options = options or {}
  local node = { name = name, id = self:id(name), position = position }
  node.rotation, node.single = options.rotation, options.single
  self.nodes[name] = node
  table.insert(self.order, node)
  return name
end

--- Joins each named node to the next, through the points that stand between them. Fields: `one_way`, `weight` (a factor
--- on the speed), `disabled`, and any of your own, such as a width for the paving.
function Graph:line(line)
  refuse_when_built(self, "a line")
  if type(line[1]) ~= "string" or type(line[#line]) ~= "string" then error("a line begins and ends at a node", 2) end
  for _, stop in ipairs(line) do
    if type(stop) == "string" then self:id(stop) end
  end
  table.insert(self.lines, line)
  return line
end

--- A queue, head first: the nodes "name 1", "name 2"... joined in single file. Gives their names.
function Graph:row(name, positions)
  local names = {}
  for i, position in ipairs(positions) do
    names[i] = self:node(("%s %d"):format(name, i), position, { single = true })
  end
  self.rows[name] = names
  self:line { row = name, table.unpack(names) }
  return names
end

local function node_named(self, name)
  return self.nodes[name] or error(('the node "%s" is named but never placed'):format(name), 3)
end

function Graph:position(name)
  return node_named(self, name).position
end

--- The points that a line passes, nodes and bends alike: for its paving, and for the scenery to keep clear of.
--- `Graph.lines` lists the lines; that of a row has the field `row`.
function Graph:points(line)
  local points = {}
  for i, stop in ipairs(line) do
    points[i] = type(stop) == "string" and self:position(stop) or stop
  end
  return points
end

--- For a field that takes one node.
function Graph:ref(name)
  return NodeIdData { number = self:id(name) }
end

--- The ids of a list of names, or of the row of that name.
function Graph:id_list(names)
  if type(names) == "string" then
    names = self.rows[names] or error(('there is no row named "%s"'):format(names), 2)
  end
  local ids = {}
  for i, name in ipairs(names) do ids[i] = self:id(name) end
  return ids
end

--- For a field that takes a line or a list of nodes.
function Graph:slots(names)
  local ids = self:id_list(names)
  for _, id in ipairs(ids) do
    if id == 0 then error("node 0 cannot be a slot", 2) end
  end
  return SlotIDDataList { slotDataList = ids }
end

-- Making the objects ---------------------------------------------------------------------------------------------

local function finish(self)
  if self.built then return end
  self.built = true
  for name in pairs(self.ids) do node_named(self, name) end

  local by_x = { table.unpack(self.order) }
  table.sort(by_x, function(a, b) return a.position[1] < b.position[1] end)
  for i, node in ipairs(by_x) do
    for j = i + 1, #by_x do
      local a, b = node.position, by_x[j].position
      if b[1] - a[1] >= LEAST_GAP then break end
      if (a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2 + (a[3] - b[3]) ^ 2 < LEAST_GAP ^ 2 then
        error(('the nodes "%s" and "%s" stand on the same spot'):format(node.name, by_x[j].name), 3)
      end
    end
  end
end

--- `place(stop)` gives the position of a node's name or of a bend.
local function connections_of(self, line, place)
  local connections, from, bends = {}, line[1], {}
  for i = 2, #line do
    local stop = line[i]
    if type(stop) == "string" then
      table.insert(connections, object(from .. " - " .. stop) {
        GraphConnection {
          nodeIDA = self.ids[from],
          nodeIDB = self.ids[stop],
          connectionType = line.one_way and "UnidirectionalAToB" or nil,
          speedWeight = line.weight,
          disabled = line.disabled,
        },
        bends,
      })
      from, bends = stop, {}
    else
      table.insert(bends, object "Bend" { position = place(stop) })
    end
  end
  return connections
end

local function build(self, name, parts, place)
  local nodes, connections = {}, {}
  for i, node in ipairs(self.order) do
    nodes[i] = object(node.name) { position = place(node.name), rotation = node.rotation, GraphNode { nodeID = node.id } }
  end
  for i, line in ipairs(self.lines) do connections[i] = connections_of(self, line, place) end
  return object(name) {
    WaypointGraph(DRAWN_SIZES), parts, object "Nodes" { nodes }, object "Connections" { connections },
  }
end

--- The graph's object, with any further components: `road:object("Road", CarPath {})`. Positions count from its parent.
function Graph:object(name, ...)
  finish(self)
  return build(self, name, { ... }, function(stop) return type(stop) == "string" and self:position(stop) or stop end)
end

--- For every node's name and every bend, the sum of the directions across the stretches that meet there.
local function sideways(self)
  local sums = {}
  local function add(stop, x, z)
    local sum = sums[stop] or { 0, 0 }
    sums[stop] = { sum[1] + x, sum[2] + z }
  end
  for _, line in ipairs(self.lines) do
    local points = self:points(line)
    for i = 2, #line do
      local x, z = points[i][3] - points[i - 1][3], points[i - 1][1] - points[i][1]
      local length = math.sqrt(x * x + z * z)
      if x * FIRST_LANE_SIDE[1] + z * FIRST_LANE_SIDE[2] < 0 then length = -length end
      if length ~= 0 then
        add(line[i - 1], x / length, z / length)
        add(line[i], x / length, z / length)
      end
    end
  end
  return sums
end

--- The guests' two graphs, with the same ids, `gap` apart on either side of every line.
function Graph:footpaths(gap)
  finish(self)
  local across = sideways(self)
  local function lane(shift)
    return function(stop)
      local node = type(stop) == "string" and self.nodes[stop]
      local position, side = node and node.position or stop, across[stop]
      if not side or node and node.single then return position end
      local scale = shift / math.max(math.sqrt(side[1] ^ 2 + side[2] ^ 2), 1)
      return { position[1] + side[1] * scale, position[2], position[3] + side[2] * scale }
    end
  end
  return {
    build(self, "Footpaths", { GuestPath {} }, lane(gap / 2)),
    build(self, "Second footpaths", { GuestPathSecond {} }, lane(-gap / 2)),
  }
end

return graph
