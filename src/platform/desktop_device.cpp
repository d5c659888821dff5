/*
 * Answers the game's questions about the machine from environment variables, SDL, ICU and the
 * system's network interfaces. Where there is nothing to go by, the locale falls back to US
 * English and the network counts as offline, while having no folder for the user's data throws
 * `PlatformError`. A held clock replaces the real time entirely.
 */
#include "platform/desktop_device.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unicode/locid.h>

#include "engine/core/log.h"
#include "platform/platform_error.h"

namespace cove {

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

/// The first of these variables that is set, as a bare locale: "de_DE" for "de_DE.UTF-8@euro".
std::string LocaleFrom(std::initializer_list<const char*> variables) {
  for (const char* name : variables) {
    const std::string_view value = Variable(name);
    const std::string_view locale = value.substr(0, value.find_first_of(".@:"));
    // "C" ends the search instead of passing on to the next variable: for the culture, `LC_ALL=C`
    // with `LANG=de_DE` gives "en_US".
    if (locale == "C" || locale == "POSIX") break;
    if (!locale.empty()) return std::string(locale);
  }
  return "en_US";
}

bool LeadsToNetwork(const ifaddrs& interface) {
  constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
  // The loopback bit is in the mask but not in the value compared, so an interface that has it
  // fails, as does one that is up but not running.
  return (interface.ifa_flags & (kWorking | IFF_LOOPBACK)) == kWorking && interface.ifa_addr != nullptr &&
         (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

std::string DesktopDevice::Language() const {
  icu::Locale locale(LocaleFrom({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}).c_str());
  if (std::string_view(locale.getLanguage()) == "zh") {
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the script that the locale leaves out: "zh_TW" gets Hant and "zh_CN" gets Hans,
    // which decides between the two names below.
    locale.addLikelySubtags(status);
    return std::string_view(locale.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
  }
  icu::UnicodeString name;
  std::string text;
  return locale.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

std::string DesktopDevice::Culture() const { return LocaleFrom({"LC_ALL", "LC_NUMERIC", "LANG"}); }

int DesktopDevice::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

bool DesktopDevice::IsOnline() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
    if (LeadsToNetwork(*interface)) return true;
  }
  return false;
}

DateTime DesktopDevice::Now() const {
  using namespace std::chrono;
  if (_heldClock) return *_heldClock;
  const system_clock::time_point now = system_clock::now();
  const std::time_t stamp = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&stamp, &local);
  // `tm_gmtoff` is in seconds east of UTC with daylight saving included, so 7200 becomes 120
  // minutes.
  return {floor<milliseconds>(now), duration_cast<minutes>(seconds(local.tm_gmtoff))};
}

void DesktopDevice::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void DesktopDevice::OpenWebAddress(std::string_view address) {
  if (!IsWebAddress(address)) {
    LogError("Refused to open \"{}\", which is no web address", address);
  } else if (SDL_OpenURL(std::string(address).c_str()) != 0) {
    LogWarning("Cannot open {}: {}", address, SDL_GetError());
  }
}

bool IsWebAddress(std::string_view address) {
  // Characters from '!' to '~' pass, so a space, a line break or a non-ASCII letter refuses the
  // address. The scheme has to be in lower case.
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         std::ranges::all_of(address, [](char character) { return character > ' ' && character <= '~'; });
}

std::filesystem::path UserDataFolder() {
  constexpr std::string_view kName = "fossil-cove";
  // A relative path is passed over like an unset one, and `HOME` is tried next.
  if (const std::filesystem::path data = Variable("XDG_DATA_HOME"); data.is_absolute()) return data / kName;
  if (const std::filesystem::path home = Variable("HOME"); !home.empty()) return home / ".local/share" / kName;
  throw PlatformError("There is no home folder to keep the save in. Name a folder with --save-dir.");
}

}  // namespace cove
