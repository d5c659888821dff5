#include "engine/draw/draw_list.h"

#include <cmath>
#include <span>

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

/// Asks, a few turns ahead, for what adding a renderer reads first: the renderer, its object and its model. They lie
/// all over the heap, and the frame's drawing has pushed them out of the caches.
void FetchAhead(std::span<const ModelRenderer* const> renderers, std::size_t turn) {
  constexpr std::size_t kRenderersAhead = 8;
  constexpr std::size_t kOthersAhead = 4;
  constexpr std::size_t kCacheLine = 64;
  if (turn + kRenderersAhead < renderers.size()) {
    const auto* bytes = reinterpret_cast<const char*>(renderers[turn + kRenderersAhead]);
    for (std::size_t at = 0; at < sizeof(ModelRenderer); at += kCacheLine) __builtin_prefetch(bytes + at);
  }
  if (turn + kOthersAhead < renderers.size()) {
    const ModelRenderer& renderer = *renderers[turn + kOthersAhead];
    __builtin_prefetch(&renderer.GetObject());
    __builtin_prefetch(renderer.GetModel());
  }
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
    AddScenery(true);
    AddParticleModels(_batcher);
    // The models' matrices and small shadows are worked out by helpers while the overlay is painted.
    _batcher.StartPosing();
    PaintWorldParticles(_list.overlay, _list.view);
    PaintCanvases(_list.overlay);
    FinishWorld(castersChanged);
    return _list;
  }

  void WaitForDetail() {
    _batcher.WaitForDetail();
    _scenery.WaitForMerges();
  }

  const DrawList& BuildPreview(const Object& subject) {
    std::vector<const ModelRenderer*> renderers;
    for (const ModelRenderer* renderer : subject.GetAllInChildren<ModelRenderer>()) {
      if (renderer->IsEnabled() && renderer->GetModel() != nullptr) renderers.push_back(renderer);
    }
    Begin(FrameForPreview(renderers, Input().ScreenSize()), kWhite);
    for (const ModelRenderer* renderer : renderers) Add(*renderer);
    const bool castersChanged = UpdateScenery();
    BatchMoving();
    AddScenery(false);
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
    for (std::size_t turn = 0; turn < _moving.size(); ++turn) {
      FetchAhead(_moving, turn);
      _batcher.Add(*_moving[turn]);
    }
  }

  /// True when the shadows of the scenery have changed.
  bool UpdateScenery() { return _scenery.Update(_static, _list.view, _list.light.towardsSun); }

  /// A strip that is merged again after a change is drawn piece by piece until it is ready, so that a frame never
  /// waits for one; unless `mayStandIn` is false.
  void AddScenery(bool mayStandIn) {
    _standIns.clear();
    _scenery.AddVisible(_list.view, _list.scenery, mayStandIn ? &_standIns : nullptr);
    for (const SceneryPiece* piece : _standIns) _batcher.Add(*piece);
  }

  void FinishWorld(bool castersChanged) {
    _list.fewOfAKind = _batcher.Finish(_list.models);
    _list.smallCasters = &_batcher.GetSmallCasters();
    const SunView::Move move = _sunView.Follow(_list.view, _list.light.towardsSun);
    _casterChanges += castersChanged ? 1 : 0;
    const bool isUrgent = move == SunView::Move::Now || !_list.shadows;
    _shadowsAreOld = _shadowsAreOld || move != SunView::Move::None || castersChanged || isUrgent;
    // The old shadows are kept until the strips that cast them are merged, unless they are wanted at once.
    if (_shadowsAreOld && (isUrgent || !_scenery.IsMergingCasters(Frustum(_sunView.Matrix())))) {
      _shadowsAreOld = false;
      StillShadows shadows{.toClip = _sunView.Matrix(), .isUrgent = isUrgent, .casterChanges = _casterChanges};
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
  /// Until the still shadows are listed again for what has changed.
  bool _shadowsAreOld = false;
  std::vector<const SceneryPiece*> _standIns;
  MeshesAhead _meshesAhead;
};

DrawListBuilder::DrawListBuilder() : _stage(std::make_unique<Stage>()) {}

DrawListBuilder::~DrawListBuilder() = default;

const DrawList& DrawListBuilder::Build() { return _stage->Build(); }

const DrawList& DrawListBuilder::BuildPreview(const Object& subject) { return _stage->BuildPreview(subject); }

void DrawListBuilder::WaitForDetail() { _stage->WaitForDetail(); }

}  // namespace cove
