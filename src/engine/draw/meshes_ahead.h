#pragma once

#include <thread>
#include <vector>

namespace cove {

class Model;

/// Turns the shapes of every model into its mesh on a thread of its own, so that a model shown for the first time, such
/// as a ride's next level, costs the frame that shows it nothing. A mesh that a frame wants before its turn is built
/// by that frame, as it would be without this.
class MeshesAhead {
 public:
  /// Once: those of the current content, which must outlive this.
  void Start();
  /// Until all are built.
  void Wait();

 private:
  std::vector<const Model*> _models;
  std::jthread _worker;
};

}  // namespace cove
