/*
 * Hands work to nested shapes in two passes over the same tree: `AddParts` registers named parts
 * in the mesh, and `Build` then makes the surfaces and looks those parts up. The groups differ in
 * the `Setting` they pass down, which they change in a copy, so siblings do not affect each other.
 */
#include "engine/modelling/groups.h"

#include <limits>
#include <stdexcept>

#include "engine/modelling/model.h"

namespace cove {
namespace {

Setting Reflected(Setting setting) {
  // Negating the first column flips x before the rest of the transform, so the mirror plane is the
  // group's own: (2, 1, 0) lands where (-2, 1, 0) would. A reflection inside another sets
  // `mirrored` back.
  setting.transform[0] = -setting.transform[0];
  setting.mirrored = !setting.mirrored;
  return setting;
}

}  // namespace

void ShapeGroup::OnDescribe(Fields& fields) {
  fields.TakeItems().ForEachRecord([this](const Field& item) { _shapes.push_back(ReadShape(item)); });
}

void ShapeGroup::OnAddParts(Mesh& mesh, const Setting& setting) const {
  for (const auto& shape : _shapes) shape->AddParts(mesh, setting);
}

void ShapeGroup::OnBuild(Mesh& mesh, const Setting& setting) const {
  for (const auto& shape : _shapes) shape->Build(mesh, setting);
}

void MirroredGroup::OnAddParts(Mesh& mesh, const Setting& setting) const {
  ShapeGroup::OnAddParts(mesh, setting);
  ShapeGroup::OnAddParts(mesh, Reflected(setting));
}

void MirroredGroup::OnBuild(Mesh& mesh, const Setting& setting) const {
  ShapeGroup::OnBuild(mesh, setting);
  ShapeGroup::OnBuild(mesh, Reflected(setting));
}

void PartGroup::OnDescribe(Fields& fields) {
  fields.Required("name", _name);
  fields("pivot", _pivot);
  ShapeGroup::OnDescribe(fields);
}

void PartGroup::OnAddParts(Mesh& mesh, const Setting& setting) const {
  std::string name = setting.PartName(_name);
  if (!FindMeshPart(mesh, name)) {
    // Lets 256 parts in, so the highest index is 255 and fits in eight bits.
    if (mesh.parts.size() > std::numeric_limits<std::uint8_t>::max()) throw std::invalid_argument("too many parts");
    mesh.parts.push_back({std::move(name), setting.part, Vec3(setting.transform * Vec4(_pivot, 1))});
  }
  ShapeGroup::OnAddParts(mesh, Inside(mesh, setting));
}

void PartGroup::OnBuild(Mesh& mesh, const Setting& setting) const { ShapeGroup::OnBuild(mesh, Inside(mesh, setting)); }

Setting PartGroup::Inside(const Mesh& mesh, Setting setting) const {
  // Throws when the part was not added first. A rigid setting skips the lookup and keeps the part
  // around it.
  if (!setting.rigid) setting.part = FindMeshPart(mesh, setting.PartName(_name)).value();
  return setting;
}

void UsedModel::OnDescribe(Fields& fields) {
  fields.Required("model", _model);
  fields.Expect(_model->IsRead(), "a model cannot use itself");
  fields("parts", _parts);
}

void UsedModel::OnAddParts(Mesh& mesh, const Setting& setting) const {
  if (_parts) _model->Shapes().AddParts(mesh, setting);
}

void UsedModel::OnBuild(Mesh& mesh, const Setting& setting) const {
  Setting inside = setting;
  // Without `_parts` this use has added none of the model's parts, so looking them up could fail.
  // The flag carries inward, because the parts of models nested in this one were skipped too.
  inside.rigid = setting.rigid || !_parts;
  _model->Shapes().Build(mesh, inside);
}

}  // namespace cove
