/*
 * Makes shapes from their kind, reads the fields they share and passes settings down the tree.
 * ReadShape picks the class and has it read from the field. Later, AddParts and Build call Within,
 * which combines the setting around a shape with its own pose and paint.
 */
#include "engine/modelling/shape.h"

#include <algorithm>

#include "engine/modelling/box.h"
#include "engine/modelling/extrusion.h"
#include "engine/modelling/groups.h"
#include "engine/modelling/lathe.h"
#include "engine/modelling/loft.h"
#include "engine/modelling/sweep.h"
#include "engine/modelling/water.h"

namespace cove {
namespace {

std::unique_ptr<Shape> MakeShape(std::string_view kind) {
  if (kind == "loft") return std::make_unique<Loft>();
  if (kind == "lathe") return std::make_unique<Lathe>();
  if (kind == "box") return std::make_unique<BoxShape>();
  if (kind == "sweep") return std::make_unique<Sweep>();
  if (kind == "extrude") return std::make_unique<Extrusion>();
  if (kind == "sea") return std::make_unique<WaterShape>(WaterShape::Side::Outside);
  if (kind == "lake") return std::make_unique<WaterShape>(WaterShape::Side::Inside);
  if (kind == "group" || kind == "Model") return std::make_unique<ShapeGroup>();
  if (kind == "mirror") return std::make_unique<MirroredGroup>();
  if (kind == "part") return std::make_unique<PartGroup>();
  if (kind == "use") return std::make_unique<UsedModel>();
  return nullptr;
}

}  // namespace

// In a mirrored half "legL" becomes "legR" and the reverse. Only a capital at the very end counts,
// so "tail" keeps its name.
std::string Setting::PartName(std::string name) const {
  if (mirrored && (name.ends_with('L') || name.ends_with('R'))) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

void Shape::Describe(Fields& fields) {
  fields("position", _pose.position);
  fields("rotation", _pose.rotation);
  fields("scale", _pose.scale);
  fields("paint", _paint);
  fields("repaint", _repaint);
  fields("twoSided", _twoSided);
  OnDescribe(fields);
}

// Works on a copy, so a shape's changes do not reach its siblings. The outermost repaint wins:
// paints further in are then passed over, while pose and twoSided still apply. The paint pointer
// leads into this shape, which has to outlive the setting.
Setting Shape::Within(Setting around) const {
  // The shape's own pose stands on the right, so it acts on a point before those around it.
  around.transform *= _pose.Matrix();
  around.twoSided = around.twoSided || _twoSided;
  if (around.repainted) return around;
  if (_paint) around.paint = &*_paint;
  if (_repaint) {
    around.paint = &*_repaint;
    around.repainted = true;
  }
  return around;
}

std::unique_ptr<Shape> ReadShape(const Field& field) {
  std::unique_ptr<Shape> shape = MakeShape(field.Kind());
  if (shape == nullptr) field.FailExpecting("a shape");
  Read(field, *shape);
  return shape;
}

std::optional<std::uint8_t> FindMeshPart(const Mesh& mesh, std::string_view name) {
  const auto found = std::ranges::find(mesh.parts, name, &MeshPart::name);
  if (found == mesh.parts.end()) return std::nullopt;
  return static_cast<std::uint8_t>(found - mesh.parts.begin());
}

}  // namespace cove
