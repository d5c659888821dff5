#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/core/string_map.h"

namespace cove {

/// The table "Localization": every text of the game by language and key, and the language that is shown.
///
/// `locale/languages.lua` lists the languages, and each `locale/<Language>/<topic>.lua` returns some of one's texts.
class Localization : public Service<Localization> {
 public:
  /// Has every key, and stands in for a language that is unknown.
  static constexpr std::string_view kFallbackLanguage = "English";

  /// Reads the table from the content, unless that has been done; everything below does so when it must.
  void Read();
  /// Throws `ContentError` for a key that is defined twice, that English lacks or, where the content asks for
  /// complete translations, that any language lacks.
  void Check();

  const std::string& Language() const { return _language; }
  /// The BCP 47 tag of the language, such as "ja".
  const std::string& LanguageTag() const { return _languageTag; }
  /// By its English name. Raises `OnChanged`.
  void SetLanguage(std::string_view name);
  /// The language for a user whose device is set to `deviceLanguage`.
  std::string LanguageForDevice(std::string_view deviceLanguage);

  /// Whether the content has any texts at all.
  bool HasTexts();
  bool Has(std::string_view key);
  /// The text in the present language, else in English. A key that does not exist is logged and shown as it is.
  std::string Localize(std::string_view key);
  const std::set<std::string, std::less<>>& MissingKeys() const { return _missingKeys; }

  Signal<> OnChanged;

 private:
  struct Entry {
    std::string_view text;
    std::string_view file;
  };
  using Texts = StringMap<Entry>;

  void ReadSettings();
  void ReadText(std::string_view resource, const Value& value);
  const Entry* Find(std::string_view language, std::string_view key);

  bool _isRead = false;
  bool _requiresEveryKey = false;
  std::map<std::string, std::string, std::less<>> _tags;
  std::map<std::string, Texts, std::less<>> _texts;
  std::string _language{kFallbackLanguage};
  std::string _languageTag = "en";
  std::set<std::string, std::less<>> _missingKeys;
};

inline Localization& TheLocalization() { return Localization::Current(); }
inline std::string Localize(std::string_view key) { return TheLocalization().Localize(key); }
/// The text of a key such as "%1/min", with "%1", "%2" and so on replaced by the values in their order.
std::string Localize(std::string_view key, std::initializer_list<std::string_view> values);

/// An editor field that holds a key, and is used like a string. A key that the table lacks stops the start; the empty
/// one stands for no text.
struct TextKey : std::string {
  using std::string::operator=;
  using std::string::string;
  TextKey(std::string key) : std::string(std::move(key)) {}  // NOLINT(google-explicit-constructor)
};

void Read(const Field& field, TextKey& out);

}  // namespace cove

template <>
struct fmt::formatter<cove::TextKey> : fmt::formatter<std::string> {};
