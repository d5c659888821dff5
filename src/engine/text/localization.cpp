/*
 * Loads the texts into maps by language and key and answers lookups, with English in reserve.
 * Lookups pass through `Read`, which loads on the first call: the settings first, because each
 * text is checked against the languages they list. `SetLanguage` changes what `Localize` returns
 * and then tells the subscribers. The free functions at the end fill in placeholders and check
 * keys as content fields are read.
 */
#include "engine/text/localization.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/text/unicode.h"

namespace cove {
namespace {

constexpr std::string_view kFolder = "locale/";
constexpr std::string_view kSettings = "locale/languages/";

}  // namespace

void Localization::Read() {
  // The flag rises before the loading, so calls made during it return at once, and a load that has
  // thrown is not repeated.
  if (std::exchange(_isRead, true)) return;
  ReadSettings();
  const Content::Resources& resources = Content::Current().AllResources();
  // The resources are sorted by name, so those of the folder lie side by side from the lower bound
  // on.
  for (auto at = resources.lower_bound(kFolder); at != resources.end() && at->first.starts_with(kFolder); ++at) {
    if (!at->first.starts_with(kSettings)) ReadText(at->first, at->second);
  }
}

void Localization::ReadSettings() {
  const auto read = [](std::string_view name, auto& target) {
    const std::string resource = std::string(kSettings).append(name);
    // A setting that is absent leaves its target at the default. The call is qualified because the
    // member `Read` hides the free functions.
    if (const Value* value = Content::Current().Find(resource)) cove::Read(Field(*value, resource), target);
  };
  read("tags", _tags);
  read("requireEveryKey", _requiresEveryKey);
  // Adds English with "en" unless the content has listed it with a tag of its own. `SetLanguage`
  // relies on the entry, since it uses what it finds without a test for the end.
  _tags.emplace(kFallbackLanguage, _languageTag);
}

void Localization::ReadText(std::string_view resource, const Value& value) {
  // "locale/English/menu/title" has four parts: the second is the language, the last the key, and
  // the first three name the file. A table with three parts or fewer is a file or folder, whose
  // texts arrive as resources of their own.
  const std::vector<std::string_view> path = Split(resource, '/');
  const bool isWholeFile = std::holds_alternative<const Table*>(value) && path.size() <= 3;
  if (isWholeFile) return;

  const std::string_view file = resource.substr(0, resource.rfind('/'));
  const auto* text = std::get_if<const std::string*>(&value);
  if (path.size() != 4 || text == nullptr) {
    throw ContentError(fmt::format("{}.lua: {}: expected a text in locale/<Language>/<topic>.lua", file, path.back()));
  }
  if (!_tags.contains(path[1])) {
    throw ContentError(fmt::format("{}.lua: locale/languages.lua lists no language \"{}\"", file, path[1]));
  }
  // The entry holds views of the content's text and resource name, so the content must outlive
  // this table. A second definition leaves the first in place, which lets the error name both
  // files.
  const auto [entry, isNew] = _texts[std::string(path[1])].emplace(path.back(), Entry{**text, file});
  if (!isNew) {
    throw ContentError(fmt::format("{}.lua: the key \"{}\" is also in {}.lua", file, path.back(), entry->second.file));
  }
}

void Localization::Check() {
  Read();
  for (const auto& [language, texts] : _texts) {
    for (const auto& [key, entry] : texts) {
      for (const auto& [other, tag] : _tags) {
        // A key found only in French always needs an English text. One found in English needs a
        // French text only when every key is required.
        const bool isRequired = other == kFallbackLanguage || (_requiresEveryKey && language == kFallbackLanguage);
        if (isRequired && Find(other, key) == nullptr) {
          throw ContentError(fmt::format("{}.lua: {} lacks the key \"{}\"", entry.file, other, key));
        }
      }
    }
  }
}

void Localization::SetLanguage(std::string_view name) {
  Read();
  const auto known = _tags.find(_tags.contains(name) ? name : kFallbackLanguage);
  _language = known->first;
  _languageTag = known->second;
  OnChanged.Emit();
}

std::string Localization::LanguageForDevice(std::string_view deviceLanguage) {
  Read();
  // A device names a variant by adding to the language: "ChineseSimplified".
  for (const auto& [name, tag] : _tags) {
    if (deviceLanguage.starts_with(name)) return name;
  }
  return std::string(kFallbackLanguage);
}

bool Localization::HasTexts() {
  Read();
  return !_texts.empty();
}

bool Localization::Has(std::string_view key) { return Find(kFallbackLanguage, key) != nullptr; }

std::string Localization::Localize(std::string_view key) {
  const Entry* entry = Find(_language, key);
  if (entry == nullptr) entry = Find(kFallbackLanguage, key);
  if (entry != nullptr) return std::string(entry->text);

  // The insertion succeeds once for each key, so a text shown every frame is logged a single time.
  if (!key.empty() && HasTexts() && _missingKeys.emplace(key).second) LogError("No text has the key \"{}\".", key);
  return std::string(key);
}

std::string Localize(std::string_view key, std::initializer_list<std::string_view> values) {
  const std::string pattern = Localize(key);
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // One character after the sign counts: "%12" is the first value followed by "2". With two
    // values "%3" stays as written, as does a sign at the very end. Inserted values are not
    // searched again.
    const int index = pattern[at] == '%' && at + 1 < pattern.size() ? pattern[at + 1] - '1' : -1;
    if (index >= 0 && index < std::ssize(values)) {
      text += values.begin()[index];
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

const Localization::Entry* Localization::Find(std::string_view language, std::string_view key) {
  Read();
  const auto texts = _texts.find(language);
  if (texts == _texts.end()) return nullptr;
  const auto entry = texts->second.find(key);
  return entry == texts->second.end() ? nullptr : &entry->second;
}

void Read(const Field& field, TextKey& out) {
  out = field.Text();
  Localization& table = TheLocalization();
  // `Has` asks only the English texts, so a key that just another language defines fails too.
  // Content without any texts accepts every key.
  if (!out.empty() && table.HasTexts() && !table.Has(Trim(out))) {
    field.Fail(fmt::format("no text has the key \"{}\"", out));
  }
}

}  // namespace cove
