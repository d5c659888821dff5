#pragma once

#include "engine/scene/component.h"

namespace cove {

class Image;

/// One tab's content in the manager popup. It works for the whole scene; only its group is shown and hidden.
class ManagerTab : public Component {
 public:
  virtual void InitTab() = 0;
  virtual void DisableTab() = 0;
};

/// What the manager popup animates for one tab.
struct TabData {
  Handle<Object> ButtonObj;
  /// The button's look while its tab is open.
  Handle<Image> ButtonWhiteBg;
  /// The content's group.
  Handle<Object> InfoPopup;
  bool IsOpen = false;
};

}  // namespace cove
