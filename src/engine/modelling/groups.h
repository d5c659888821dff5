#pragma once

#include "engine/modelling/shape.h"

namespace cove {

class Model;

/// Shapes that are placed and painted together.
class ShapeGroup : public Shape {
 protected:
  void OnDescribe(Fields& fields) override;
  void OnAddParts(Mesh& mesh, const Setting& setting) const override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

 private:
  std::vector<std::unique_ptr<Shape>> _shapes;
};

/// Shapes and their reflection in the plane x = 0.
class MirroredGroup final : public ShapeGroup {
  void OnAddParts(Mesh& mesh, const Setting& setting) const override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;
};

/// Shapes that clips move as one. Groups of the same name make one part, with the first one's pivot and parent.
class PartGroup final : public ShapeGroup {
  void OnDescribe(Fields& fields) override;
  void OnAddParts(Mesh& mesh, const Setting& setting) const override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  Setting Inside(const Mesh& mesh, Setting setting) const;

  std::string _name;
  Vec3 _pivot{0};
};

/// Another model, as one piece unless its parts are asked for.
class UsedModel final : public Shape {
  void OnDescribe(Fields& fields) override;
  void OnAddParts(Mesh& mesh, const Setting& setting) const override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  const Model* _model = nullptr;
  bool _parts = false;
};

}  // namespace cove
