/*
 * Queues path requests and works them off in order, spreading a long search over several frames.
 * `OnFrame` looks at the first job only: `ProcessJob` begins or continues its search, and once
 * that is over `Answer` removes the job and hands the path to its callback. The jobs share one
 * `_search` and the marks it leaves in `nodes`, so one must end before the next begins. The
 * network itself is read from two child objects when the graph is created.
 */
#include "park/graph/waypoint_graph.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "park/graph/graph_authoring.h"

namespace cove {

namespace {

constexpr double kDebugStepSeconds = 0.25;
constexpr double kDebugAnswerSeconds = 1;

}  // namespace

void WaypointGraph::Describe(Fields& fields) {
  fields("pathfindFrameLimit", pathfindFrameLimit);
  fields("nodeColor", nodeColor);
  fields("subnodeColor", subnodeColor);
  fields("nodeSize", nodeSize);
  fields("subnodeSize", subnodeSize);
}

void WaypointGraph::Check(const ContentCheck& check) const {
  // Read from the authored children, because `nodes` is filled in `OnCreate`.
  const NodeMap authored(GetObject());
  const Object* connections = GetObject().FindChild("Connections");
  if (connections == nullptr) return;
  for (const GraphConnection* connection : connections->GetAllInChildren<GraphConnection>(Among::All)) {
    for (const int id : {connection->nodeIDA, connection->nodeIDB}) {
      if (!authored.Contains(id)) check.Expect(false, fmt::format("a connection names the missing node {}", id));
    }
  }
}

void WaypointGraph::OnCreate() {
  instance = this;
  constexpr std::string_view kAuthoring[] = {"Nodes", "Connections"};
  // Both children are looked for before either is used, so a missing one leaves `nodes` as it was
  // and destroys nothing.
  for (const std::string_view name : kAuthoring) {
    if (GetObject().FindChild(name) == nullptr) {
      LogError("Missing WaypointGraph child object '{}'.", name);
      return;
    }
  }
  // `_search` holds a reference to this member, so the map is replaced in place.
  nodes = NodeMap(GetObject());
  for (const std::string_view name : kAuthoring) GetObject().FindChild(name)->Destroy();
}

void WaypointGraph::PathFind(Vec3 origin, int nodeID, Owner owner, PathCallback callback, bool clampToEndNode,
                             bool debugMode) {
  PathFindWithPos(origin, GetNodePositon(nodeID), owner, std::move(callback), clampToEndNode, debugMode);
}

void WaypointGraph::PathFindWithPos(Vec3 origin, Vec3 targetPosition, Owner owner, PathCallback callback,
                                    bool clampToEndNode, bool debugMode) {
  _jobs.push_back({origin, targetPosition, owner, std::move(callback), clampToEndNode, debugMode, Time().Now()});
}

void WaypointGraph::FindPath(Vec3 origin, int nodeId, Owner owner, PathCallback callback, bool clampToEndNode,
                             bool debugMode) {
  instance->PathFind(origin, nodeId, owner, std::move(callback), clampToEndNode, debugMode);
}

float WaypointGraph::CalculatePathLength(int nodeIDFrom, int nodeIDTo) const {
  const PathNode& from = nodes[nodeIDFrom];
  const PathConnection* connection = from.ConnectionTo(nodeIDTo);
  if (connection == nullptr) throw std::out_of_range(fmt::format("node {} has no way to {}", nodeIDFrom, nodeIDTo));
  return LengthOf(*connection, from.position, GetNodePositon(nodeIDTo));
}

void WaypointGraph::OnFrame() {
  // One answer a frame at most: three short requests made together are answered in three
  // successive frames.
  if (!_jobs.empty() && ProcessJob(_jobs.front())) Answer();
}

bool WaypointGraph::ProcessJob(const PathJob& job) {
  if (!_isSearching) {
    _isSearching = true;
    _expansions = 0;
    _search.Begin(job.origin, job.targetPosition);
  }
  if (Time().Now() < _restUntil) return false;

  while (!_search.IsOver()) {
    _search.Expand();
    if (job.debugMode) {
      // The step that ends the search rests for 1.25 seconds instead of 0.25, so that the finished
      // search can be watched before `Answer` clears it.
      _restUntil = Time().Now() + kDebugStepSeconds + (_search.IsOver() ? kDebugAnswerSeconds : 0);
      return false;
    }
    // With a limit of 100, the 100th node ends the frame even if it also ended the search; the
    // answer then comes a frame later. The count is raised before the comparison, so it does not
    // match a limit of 0.
    if (++_expansions == pathfindFrameLimit) {
      _expansions = 0;
      return false;
    }
  }
  return true;
}

void WaypointGraph::Answer() {
  // The job leaves the queue before its callback runs, because the callback may ask for another
  // path and so append to `_jobs`. The search is not begun again before a later frame, so the path
  // stays intact during the call.
  const PathJob job = std::move(_jobs.front());
  _jobs.erase(_jobs.begin());
  _isSearching = false;
  _longestWait = std::max(_longestWait, Time().Now() - job.askedAt);
  // A dead owner gets no call, though its search has been carried out.
  if (job.owner.IsAlive()) job.callback(_search.TracePath(job.targetPosition, job.clampToEndNode));
}

}  // namespace cove
