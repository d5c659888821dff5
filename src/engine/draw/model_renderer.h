#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/component.h"

namespace cove {

class Animator;
class Model;
class WaterSettings;
struct WaterProperties;

/// One of the places where a renderer shows its model, in its object's space.
struct ModelCopy {
  void Describe(Fields& fields);

  Pose pose;
  Color tint;
};

/// Shows a model at its object, posed by the nearest `Animator` on it or above it. `SetEnabled` shows and hides it.
class ModelRenderer final : public Component {
 public:
  ModelRenderer() = default;
  explicit ModelRenderer(const Model& model) : _model(&model) {}

  /// Null for a renderer that shows nothing.
  const Model* GetModel() const { return _model; }
  void SetModel(const Model* model);
  /// Multiplies the model's colours; an alpha below 1 makes it see-through.
  Color Tint() const { return _tint; }
  void SetTint(Color tint);

  /// The material's, unless this renderer was given its own.
  const Texture& MainTexture() const;
  void SetMainTexture(const Texture& texture);
  Shader GetShader() const;
  void SetShader(Shader shader);
  /// What its water settings feed it, or plain sea water.
  const WaterProperties& Water() const;

  /// It seldom moves, so it is merged with its neighbours and its shadow is kept. It is not animated.
  bool IsStatic() const { return _static; }
  /// False while it is seen to move frame after frame, and for a moment afterwards.
  bool IsAtRest() const;
  bool CastsShadow() const { return _shadow; }
  /// How far the wind moves the top of a static model.
  float Sway() const { return _sway; }
  /// One, at the object itself, unless the content lists them.
  std::span<const ModelCopy> Copies() const;
  /// Null for a static renderer.
  const Animator* GetAnimator() const;
  /// Below a canvas, which then paints it.
  bool IsAmongWidgets() const;
  /// Differs after the model or the tint has changed.
  std::uint32_t LookVersion() const { return _lookVersion; }

  void Describe(Fields& fields) override;

 private:
  friend class WaterSettings;

  /// What it has found above itself. It looks again when it is enabled or comes to hang below another top object.
  struct Ancestry {
    /// Its object's when it last looked; a change of parents changes the pose.
    std::optional<std::uint32_t> poseVersion;
    LifeId top;
    Handle<Component> animator;
    bool hasCanvas = false;
  };

  struct Movement {
    std::optional<std::uint32_t> poseVersion;
    /// When it was last asked, it had moved since the time before.
    bool hadMoved = false;
    double restsFrom = 0;
  };

  void OnEnable() override { _ancestry = {}; }
  const Ancestry& GetAncestry() const;
  const Material& GetMaterial() const;

  const Model* _model = nullptr;
  /// The shared material is looked up when it is first needed.
  mutable const Material* _material = nullptr;
  const Texture* _ownTexture = nullptr;
  std::optional<Shader> _ownShader;
  Color _tint;
  bool _static = false;
  bool _shadow = true;
  float _sway = 0;
  std::optional<std::vector<ModelCopy>> _copies;
  mutable Ancestry _ancestry;
  mutable Movement _movement;
  Handle<Component> _waterSettings;
  std::uint32_t _lookVersion = 0;
};

}  // namespace cove
