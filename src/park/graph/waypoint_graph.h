#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "park/graph/node_map.h"
#include "park/graph/path_search.h"

namespace cove {

using PathCallback = std::function<void(Path)>;

/// A network of nodes that finds paths on request. Requests wait in a queue, at most one search starts in a frame, and
/// each is answered once, from the graph's own frame and never inside the request.
class WaypointGraph final : public Component {
 public:
  /// The one created last.
  static inline Handle<WaypointGraph> instance;

  /// A search rests for a frame after this many nodes; 0 means never.
  int pathfindFrameLimit = 100;
  NodeMap nodes;

  // How the graph is drawn for a developer.
  Color nodeColor = Color::FromBytes(236, 13, 69);
  Color subnodeColor = Color::FromBytes(40, 12, 54);
  float nodeSize = 10;
  float subnodeSize = 5;

  /// `debugMode` slows the search down to four nodes a second.
  void PathFind(Vec3 origin, int nodeID, Owner owner, PathCallback callback, bool clampToEndNode = false,
                bool debugMode = false);
  void PathFindWithPos(Vec3 origin, Vec3 targetPosition, Owner owner, PathCallback callback,
                       bool clampToEndNode = false, bool debugMode = false);
  /// `PathFind` on `instance`.
  static void FindPath(Vec3 origin, int nodeId, Owner owner, PathCallback callback, bool clampToEndNode = false,
                       bool debugMode = false);
  /// Requests that have no answer yet.
  std::size_t JobCount() const { return _jobs.size(); }
  /// In game seconds, from a request to its answer.
  double LongestWait() const { return _longestWait; }
  /// The running search if it has been slowed down to be watched, else null.
  const PathSearch* WatchedSearch() const { return _isSearching && _jobs.front().debugMode ? &_search : nullptr; }

  Vec3 GetNodePositon(int id) const { return nodes[id].position; }
  int ClosestNodeID(Vec3 position) const { return nodes.ClosestTo(position); }
  /// Along the connection between the two, which must exist.
  float CalculatePathLength(int nodeIDFrom, int nodeIDTo) const;

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  struct PathJob {
    Vec3 origin;
    Vec3 targetPosition;
    Owner owner;
    PathCallback callback;
    bool clampToEndNode;
    bool debugMode;
    double askedAt;
  };

  void OnCreate() override;
  void OnFrame() override;

  /// Takes the search on as far as this frame allows; true when it is time to answer.
  bool ProcessJob(const PathJob& job);
  void Answer();

  std::vector<PathJob> _jobs;
  PathSearch _search{nodes};
  /// The first job has begun.
  bool _isSearching = false;
  int _expansions = 0;
  /// The game time until which a slowed search rests.
  double _restUntil = 0;
  double _longestWait = 0;
};

}  // namespace cove
