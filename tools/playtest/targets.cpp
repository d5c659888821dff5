/*
 * Finds scene objects for scripts, works out the pixel where one is seen and brings it into view.
 * FindTarget searches the tree depth first and prefers an active match to an inactive one. PixelOf
 * and Reveal treat widgets and world objects differently; Reveal first centres the camera on what
 * anchors the target in the world, then scrolls.
 */
#include "playtest/targets.h"

#include "engine/draw/camera.h"
#include "engine/machine/input.h"
#include "engine/pointer/box_collider.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_list.h"

namespace cove {

namespace {

/// Looks at `object` and below. Keeps the first match in `found`; true once that is a visible one.
bool Search(Object& object, std::string_view path, Object*& found) {
  // Once an inactive match is kept, inactive objects are skipped with all below them, so that an
  // active match alone can replace it.
  if (found != nullptr && !object.IsActive()) return false;
  const std::size_t slash = path.find('/');
  if (object.Name() == path.substr(0, slash)) {
    if (slash != std::string_view::npos) {
      // Shortens a local copy, for the children. Objects in between may be left out of a path:
      // "Shop/Buy" finds a Buy inside a Panel inside Shop.
      path.remove_prefix(slash + 1);
    } else {
      found = &object;
      return object.IsActive();
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (Search(object.Child(i), path, found)) return true;
  }
  return false;
}

Camera& MainCamera() {
  Camera* camera = Camera::Main();
  if (camera == nullptr) throw std::runtime_error("the scene has no camera");
  return *camera;
}

Vec3 MiddleOf(const Object& object) {
  const auto* collider = object.Get<BoxCollider>();
  return collider != nullptr ? collider->Center() : object.Position();
}

/// The object whose place in the world decides where `target` is seen; null for a widget that is fixed to the screen.
const Object* AnchorInWorld(const Object& target) {
  const Canvas* outermost = nullptr;
  for (const Object* object = &target; object != nullptr; object = object->Parent()) {
    // Overwritten on the way up, so a canvas inside another does not count.
    if (const auto* canvas = object->Get<Canvas>()) outermost = canvas;
  }
  if (outermost == nullptr) return &target;
  return outermost->IsInWorld() ? &outermost->GetObject() : nullptr;
}

}  // namespace

Object* FindTarget(std::string_view path) {
  Object* found = nullptr;
  for (Object* top : TheWorld().TopObjects()) {
    if (Search(*top, path, found)) break;
  }
  return found;
}

std::vector<Object*> ObjectsWith(const std::function<bool(const Component&)>& isWanted) {
  std::vector<Object*> objects;
  for (const Component* component : TheWorld().FindComponents(isWanted, Among::Active)) {
    // Compares with the last entry alone, so it needs one object's components to come in a row.
    if (objects.empty() || objects.back() != &component->GetObject()) objects.push_back(&component->GetObject());
  }
  std::ranges::reverse(objects);
  return objects;
}

Vec2 PixelOf(const Object& target) {
  return IsWidget(target) ? ScreenCenterOf(target) : Vec2(MainCamera().WorldToScreenPoint(MiddleOf(target)));
}

Vec2 FlipPixel(Vec2 pixel) { return {pixel.x, Input().ScreenSize().y - pixel.y}; }

void CenterCameraOn(Vec3 point) {
  Object& camera = MainCamera().GetObject();
  const Vec3 forward = camera.Forward();
  // Looking down, this is the distance to the point's height: from y = 10 to y = 0 with forward.y
  // = -0.5 it is 20, and 20 back from the point is y = 10 again. Otherwise the depth along the
  // view is kept.
  const float distance =
      forward.y < 0 ? (point.y - camera.Position().y) / forward.y : glm::dot(point - camera.Position(), forward);
  camera.SetPosition(point - forward * distance);
}

void Reveal(const Object& target) {
  if (const Object* anchor = AnchorInWorld(target)) CenterCameraOn(MiddleOf(*anchor));
  if (IsWidget(target)) ScrollList::Reveal(target);
}

}  // namespace cove
