#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cove {

/// Keeps the `Text` of its object in the present language, from its first run on.
///
/// "key#suffix" shows the key's text, a blank and the suffix as it is; "one-two" shows the text of each key, with a
/// blank between them.
class LocalizedText final : public Component {
 public:
  const std::string& Key() const { return _key; }
  /// Shows it at once.
  void SetKey(std::string key);

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
  void Show() const;

  /// While it is empty the text is left alone.
  std::string _key;
  bool _upperCase = false;
};

}  // namespace cove
