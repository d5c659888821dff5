/*
 * Lets a script find objects, read them and change them. Finding and spawning hand objects to the
 * script, whose fields are then computed by the getters defined here each time they are read. A
 * field that belongs to a component gives nothing when the object lacks it, while a wrong class or
 * template name, or setting text where there is none, is an error.
 */
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "playtest/targets.h"

namespace cove {

namespace {

std::vector<Object*> FindAll(const std::string& className) {
  const Registry& classes = Content::Current().Classes();
  // Makes a component only to learn whether the class exists. Without this, a misspelt name would
  // look like a class that no object has.
  if (!classes.MakeComponent(className)) throw std::runtime_error("there is no component class " + className);
  return ObjectsWith([&](const Component& component) { return classes.IsA(component, className); });
}

/// Reads something of an object's component; nothing when it has none of that class.
template <class Class, class Getter>
auto OfComponent(Getter getter) {
  // The getter is copied into the returned function, which is called long after this one has
  // ended.
  return [getter](Object* object) {
    const Class* component = object->Get<Class>();
    // `std::invoke` calls the member function on the component, and the optional holds its own
    // copy of the result.
    return component != nullptr ? std::optional(std::invoke(getter, *component)) : std::nullopt;
  };
}

}  // namespace

void DefineObjectFunctions(Script& script) {
  script.Define("find", [](const std::string& path) { return FindTarget(path); });
  script.Define("find_all", FindAll);
  script.Define("text_faults", TextFaults);
  script.Define("set_active", [](Object* target, bool active) { target->SetActive(active); });
  script.Define("set_text", [](Object* target, const std::string& text) {
    Text* shown = target->Get<Text>();
    // Reading `text` from such an object gives nothing; setting it must not fail silently.
    if (shown == nullptr) throw std::runtime_error("the object has no Text");
    shown->SetText(text);
  });
  script.Define("spawn", [](const std::string& name, Argument position) {
    const Prefab prefab = Prefab::Named(name);
    if (!prefab) throw std::runtime_error("there is no template " + name);
    // Without a position the template's own placement is used; with one, the object also gets no
    // rotation.
    return position.IsNil() ? &Instantiate(prefab) : &Instantiate(prefab, position.As<Vec3>(), kNoRotation);
  });

  script.DefineField("name", [](Object* object) { return object->Name(); });
  script.DefineField("parent", [](Object* object) { return object->Parent(); });
  script.DefineField("children", [](Object* object) { return object->Children(); });
  // Only says that the object is active: it may still be off the screen or covered, which
  // `in_reach` takes into account.
  script.DefineField("visible", [](Object* object) { return object->IsActive(); });
  script.DefineField("position", [](Object* object) { return object->Position(); });
  script.DefineField("forward", [](Object* object) { return object->Forward(); });
  // Flipped as the two numbers given to `tap` are, so a script reads and gives positions in the
  // same pixels.
  script.DefineField("screen", [](Object* object) { return FlipPixel(PixelOf(*object)); });
  script.DefineField("text", OfComponent<Text>(&Text::GetText));
  script.DefineField("text_size", OfComponent<Text>(&Text::ShownSize));
  script.DefineField("painted", [](Object* object) { return PaintingTurnOf(*object); });
  script.DefineField("interactable", OfComponent<Button>(&Button::IsInteractable));
  script.DefineField("fill", OfComponent<Image>(&Image::Fill));
  // Tells about the Image alone: an active object can have one that is switched off.
  script.DefineField("enabled", OfComponent<Image>(&Image::IsEnabled));
}

}  // namespace cove
