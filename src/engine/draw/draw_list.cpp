#include "engine/draw/draw_list.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/draw/camera.h"
#include "engine/draw/meshes_ahead.h"
#include "engine/draw/model_batcher.h"
#include "engine/draw/model_renderer.h"
#include "engine/draw/preview.h"
#include "engine/draw/scenery.h"
#include "engine/draw/sun_view.h"
#include "engine/machine/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"

namespace cove {
namespace {

constexpr Color kBlack{0, 0, 0};

bool StandsInWorld(const ModelRenderer& renderer) {
  return renderer.GetModel() != nullptr && !renderer.IsAmongWidgets();
}

bool CanBeMerged(const ModelRenderer& renderer) {
  return renderer.IsStatic() && renderer.GetShader() == Shader::Lit && renderer.Tint().a >= 1 && renderer.IsAtRest();
}

}  // namespace

class DrawListBuilder::Stage {
 public:
  const DrawList& Build() {
    _meshesAhead.Start();
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
      Begin({.screenSize = Input().ScreenSize()}, kBlack);
      _list.shadows.reset();
      PaintCanvases(_list.overlay);
      return _list;
    }
    Begin(camera->GetView(), camera->backgroundColor);
    TheWorld().ForEachActive<ModelRenderer>([this](const ModelRenderer& renderer) {
      if (StandsInWorld(renderer)) Add(renderer);
    });
    // Scenery that has changed is merged on other threads while the rest of the list is built.
    const bool castersChanged = UpdateScenery();
    BatchMoving();
    AddParticleModels(_batcher);
    // The models' matrices and small shadows are worked out by helpers while the overlay is painted.
    _batcher.StartPosing();
    PaintWorldParticles(_list.overlay, _list.view);
    PaintCanvases(_list.overlay);
    FinishWorld(castersChanged);
    return _list;
  }

  void WaitForDetail() { _batcher.WaitForDetail(); }

  const DrawList& BuildPreview(const Object& subject) {
    std::vector<const ModelRenderer*> renderers;
    for (const ModelRenderer* renderer : subject.GetAllInChildren<ModelRenderer>()) {
      if (renderer->IsEnabled() && renderer->GetModel() != nullptr) renderers.push_back(renderer);
    }
    Begin(FrameForPreview(renderers, Input().ScreenSize()), kWhite);
    for (const ModelRenderer* renderer : renderers) Add(*renderer);
    const bool castersChanged = UpdateScenery();
    BatchMoving();
    _batcher.Add(PreviewLawn(), PreviewLawnPose(renderers, _list.view), kWhite, Shader::Lit);
    FinishWorld(castersChanged);
    return _list;
  }

 private:
  void Begin(const View& view, Color background) {
    const Texture& texture = Material::Shared().MainTexture();
    _list.view = view;
    _list.background = background;
    _list.light = Light{}.Tinted(texture.LightTint());
    _list.weatherSeconds = static_cast<float>(std::fmod(Time().Now(), kWeatherPeriod));
    _list.overlayTexture = &texture;
    _list.scenery.clear();
    _list.models.clear();
    _list.overlay.clear();
    _static.clear();
    _moving.clear();
    _batcher.Begin(view, _list.light.towardsSun);
  }

  void Add(const ModelRenderer& renderer) { (CanBeMerged(renderer) ? _static : _moving).push_back(&renderer); }
  void BatchMoving() {
    for (const ModelRenderer* renderer : _moving) _batcher.Add(*renderer);
  }

  /// True when the shadows of the scenery have changed.
  bool UpdateScenery() { return _scenery.Update(_static, _list.view, _list.light.towardsSun); }

  void FinishWorld(bool castersChanged) {
    _list.fewOfAKind = _batcher.Finish(_list.models);
    _list.smallCasters = &_batcher.GetSmallCasters();
    _scenery.AddVisible(_list.view, _list.scenery);
    const SunView::Move move = _sunView.Follow(_list.view, _list.light.towardsSun);
    _casterChanges += castersChanged ? 1 : 0;
    if (move != SunView::Move::None || castersChanged || !_list.shadows) {
      StillShadows shadows{.toClip = _sunView.Matrix(),
                           .isUrgent = move == SunView::Move::Now || !_list.shadows,
                           .casterChanges = _casterChanges};
      _scenery.AddCasters(Frustum(shadows.toClip), shadows.casters);
      if (_list.shadows && _list.shadows->casterChanges == _casterChanges) {
        shadows.shiftedFrom = _list.shadows->toClip;
        for (const MapPart& part : PartsLeftOpen(shadows.shiftedFrom, shadows.toClip)) {
          _scenery.AddCasters(Frustum(part.toClip), shadows.openings.emplace_back(part.texels).casters);
        }
      }
      _list.shadows = std::make_shared<const StillShadows>(std::move(shadows));
    }
  }

  DrawList _list;
  std::vector<const ModelRenderer*> _static;
  std::vector<const ModelRenderer*> _moving;
  Scenery _scenery;
  ModelBatcher _batcher;
  SunView _sunView;
  std::uint64_t _casterChanges = 0;
  MeshesAhead _meshesAhead;
};

DrawListBuilder::DrawListBuilder() : _stage(std::make_unique<Stage>()) {}

DrawListBuilder::~DrawListBuilder() = default;

const DrawList& DrawListBuilder::Build() { return _stage->Build(); }

const DrawList& DrawListBuilder::BuildPreview(const Object& subject) { return _stage->BuildPreview(subject); }

void DrawListBuilder::WaitForDetail() { _stage->WaitForDetail(); }

}  // namespace cove
