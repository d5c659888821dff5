#pragma once

#include "engine/scene/component.h"

// What the content places below a `WaypointGraph` to describe it. It is read once and then destroyed.
namespace cove {

enum class GraphConnectionTypes { Bidirectional = 0, UnidirectionalAToB = 1, UnidirectionalBToA = 2 };

class GraphObject : public Component {};

/// A child of "Nodes". The node has its object's position and rotation.
class GraphNode final : public GraphObject {
 public:
  int nodeID = -1;

  void SetNodeID(int id) { nodeID = id; }
  void Describe(Fields& fields) override { fields("nodeID", nodeID); }
};

/// A child of "Connections". Its object's children are the points it bends through on the way from A to B.
class GraphConnection final : public GraphObject {
 public:
  int nodeIDA = -1;
  int nodeIDB = -1;
  bool disabled = false;
  /// Multiplies the speed of whoever takes it, and divides its cost.
  float speedWeight = 1;
  GraphConnectionTypes connectionType = GraphConnectionTypes::Bidirectional;

  void SetConnectionData(int idA, int idB, GraphConnectionTypes type) {
    nodeIDA = idA;
    nodeIDB = idB;
    connectionType = type;
  }

  void Describe(Fields& fields) override {
    fields("nodeIDA", nodeIDA);
    fields("nodeIDB", nodeIDB);
    fields("disabled", disabled);
    fields("speedWeight", speedWeight);
    fields("connectionType", connectionType);
    fields.Expect(speedWeight > 0, "speedWeight must be above 0");
  }
};

}  // namespace cove
