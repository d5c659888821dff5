#include "engine/draw/meshes_ahead.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/content/content.h"
#include "engine/modelling/model.h"

namespace cove {

void MeshesAhead::Start() {
  if (_worker.joinable()) return;
  _models = Content::Current().AssetsOfClass<Model>();
  _worker = std::jthread([this](const std::stop_token& stop) {
#ifdef __linux__
    // Whenever the frames want the processor, they come first: a thread's nice value is its own on Linux.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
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
