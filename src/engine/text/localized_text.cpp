/*
 * Builds a line from the component's key and writes it to the `Text` of the same object. This
 * happens on the first run, whenever the key is set and after each change of language, always
 * through `Show`, which starts again from the key.
 */
#include "engine/text/localized_text.h"

#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace cove {
namespace {

// The parts are views into the key, which must outlive them. A "#" rules out splitting: "a-b"
// gives the keys "a" and "b", but "a-b#c" gives the single key "a-b" and the suffix "c".
struct KeyParts {
  explicit KeyParts(std::string_view key) {
    const std::size_t mark = key.find('#');
    keys = mark == std::string_view::npos ? Split(key, '-') : std::vector{key.substr(0, mark)};
    if (mark != std::string_view::npos) suffix = key.substr(mark + 1);
  }

  std::vector<std::string_view> keys;
  std::optional<std::string_view> suffix;
};

}  // namespace

void LocalizedText::SetKey(std::string key) {
  _key = std::move(key);
  Show();
}

void LocalizedText::Describe(Fields& fields) {
  fields("key", _key);
  fields("upperCase", _upperCase);
}

void LocalizedText::Check(const ContentCheck& check) const {
  check.Expect(Get<Text>() != nullptr, "its object needs a Text");
  if (_key.empty() || !TheLocalization().HasTexts()) return;
  const KeyParts parts(_key);
  for (const std::string_view key : parts.keys) {
    check.Expect(TheLocalization().Has(key), fmt::format("no text has the key \"{}\"", key));
  }
}

void LocalizedText::OnFirstRun() {
  Show();
  TheLocalization().OnChanged.Subscribe(this, [this] { Show(); });
}

void LocalizedText::Show() const {
  Text* text = Get<Text>();
  if (text == nullptr || _key.empty()) return;

  const KeyParts parts(_key);
  std::string line;
  for (const std::string_view key : parts.keys) line.append(line.empty() ? "" : " ").append(Localize(key));
  // Comes before the suffix, which keeps its case.
  if (_upperCase) line = ToUpper(line);
  if (parts.suffix) line.append(" ").append(*parts.suffix);
  text->SetText(std::move(line));
}

}  // namespace cove
