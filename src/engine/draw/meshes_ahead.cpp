/*
 * Builds the meshes of the models already read on one background thread, which checks for a stop
 * between two models and which `Wait` joins.
 */
#include "engine/draw/meshes_ahead.h"

#include "engine/content/content.h"
#include "engine/core/thread_priority.h"
#include "engine/modelling/model.h"

namespace cove {

void MeshesAhead::Start() {
  if (_worker.joinable()) return;
  _models = Content::Current().AssetsOfClass<Model>();
  _worker = std::jthread([this](const std::stop_token& stop) {
    YieldToTheFrames();
    for (const Model* model : _models) {
      if (stop.stop_requested()) return;
      if (model->IsRead()) model->GetMesh();
    }
  });
}

void MeshesAhead::Wait() {
  if (_worker.joinable()) _worker.join();
}

}  // namespace cove
