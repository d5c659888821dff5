/*
 * Runs a frame: what is kept between frames is brought up to date, then come the moving shadows,
 * the world and the overlay. On a graphics card, world and overlay are drawn into a multisampled
 * target that is copied to the window. In software the world is drawn with single samples and
 * smoothed on its way into the window, and the overlay goes straight on top. `Capture` takes the
 * multisampled path in both cases and reads the pixels back.
 */
#include "platform/gl/renderer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/gl/overlay_pass.h"
#include "platform/gl/shaders.h"
#include "platform/gl/world_pass.h"

namespace cove {
namespace {

// Framebuffer 0 is the one the context came with.
constexpr GLuint kWindow = 0;

// Looks for the words anywhere in the driver's name, with upper and lower case told apart.
bool DrawsInSoftware() {
  constexpr std::string_view kSoftwareDrivers[] = {"llvmpipe", "softpipe", "Software", "SwiftShader"};
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view driver = name != nullptr ? name : "";
  return std::ranges::any_of(kSoftwareDrivers, [&](auto word) { return driver.find(word) != std::string_view::npos; });
}

// At least one pixel each way, because a target without area would be incomplete and its
// constructor would throw.
glm::ivec2 SizeOf(const DrawList& list) { return glm::max(list.view.screenSize, Vec2{1}); }

}  // namespace

class Renderer::Passes {
 public:
  Passes() {
    glFrontFace(GL_CW);
    // Source colors come already multiplied by their alpha, as the shaders do, so the source
    // factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }

  DrawStats Draw(const DrawList& list) {
    DrawStats stats;
    Prepare(list, stats, false);
    // The target is kept from frame to frame and remade only when the screen's size changes.
    if (!_target || _target->Size() != SizeOf(list)) {
      _target.emplace(SizeOf(list), _inSoftware ? Sampling::Single : Sampling::Multiple);
    }
    DrawWorld(list, *_target, stats);
    _overlay.Finish(list);
    if (_inSoftware) {
      // The overlay comes after the smoothing, so its text and pictures are not blurred with the
      // world.
      SmoothIntoWindow(*_target, stats);
    } else {
      // `Finish` may have left another framebuffer and viewport set.
      _target->Bind();
    }
    _overlay.Draw(list.view.screenSize, stats);
    if (!_inSoftware) _target->CopyTo(kWindow);
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    return stats;
  }

  Screenshot Capture(const DrawList& list) {
    // The cost of bringing the kept shadows up to date goes here and is dropped, so the
    // screenshot's own count leaves it out.
    DrawStats once;
    Prepare(list, once, true);
    DrawStats stats;
    // A target of its own, so the one that is kept for the window is left alone.
    const RenderTarget target(SizeOf(list), Sampling::Multiple);
    DrawWorld(list, target, stats);
    _overlay.Finish(list);
    target.Bind();
    _overlay.Draw(list.view.screenSize, stats);
    Bitmap bitmap = target.Read();
    return {bitmap.size.x, bitmap.size.y, std::move(bitmap.bytes), stats};
  }

  void Rehearse() {
    _overlay.Rehearse();
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
  }

 private:
  /// Makes what is kept from frame to frame. The overlay's new pictures are begun here, so that they are made while
  /// the world is drawn, and finished after it.
  void Prepare(const DrawList& list, DrawStats& stats, bool atOnce) {
    _meshes.DropUnusedScenery();
    _overlay.Prepare(list);
    _world.DrawStillShadows(list, atOnce, stats);
  }

  void DrawWorld(const DrawList& list, const RenderTarget& target, DrawStats& stats) {
    _world.DrawMovingShadows(list, stats);
    // Bound after the shadows, just before the world is drawn, since the preparations may leave
    // another framebuffer bound.
    target.Bind();
    const bool isFine = target.GetSampling() == Sampling::Multiple;
    // The choice follows the target, not the driver, so captures have soft shadow edges in
    // software too.
    _world.Draw(list, isFine ? WorldPass::ShadowEdges::Soft : WorldPass::ShadowEdges::Plain, stats);
  }

  /// In software this costs a fraction of what multisampling does.
  void SmoothIntoWindow(const RenderTarget& world, DrawStats& stats) {
    BindTexture(TextureUnit::Picture, world.Resolve());
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    // The overlay's pictures, made since the world was drawn, may have set another.
    glViewport(0, 0, world.Size().x, world.Size().y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Each pixel replaces what the window held, so neither its old color nor its old depth may
    // play a part.
    glDisable(GL_BLEND);
    _smoothEdges.Use();
    _smoothEdges.Set("pixel", 1.0F / Vec2{world.Size()});
    // The vertex shader works from the vertex number alone and reads no attributes.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
  }

  // Members are made in this order: the driver's kind and the meshes must come before the passes
  // that are given them.
  bool _inSoftware = DrawsInSoftware();
  MeshStore _meshes;
  WorldPass _world{_meshes, _inSoftware};
  OverlayPass _overlay{_meshes};
  GlProgram _smoothEdges{{glsl::kFullScreenVertex}, {glsl::kSmoothEdgesFragment}};
  std::optional<RenderTarget> _target;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

// Defined here, where `Passes` is complete, as `std::unique_ptr` needs that to delete it.
Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const DrawList& list) { return _passes->Draw(list); }

Screenshot Renderer::Capture(const DrawList& list) { return _passes->Capture(list); }

void Renderer::Rehearse() { _passes->Rehearse(); }

}  // namespace cove
