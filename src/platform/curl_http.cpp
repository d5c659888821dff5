#include "platform/curl_http.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "engine/core/log.h"

namespace cove {

namespace {

std::size_t RefuseBody(char* /*bytes*/, std::size_t /*size*/, std::size_t /*count*/, void* /*user*/) { return 0; }

}  // namespace

std::optional<std::string> CurlHttp::GetHeader(std::string_view address, std::string_view header,
                                               std::chrono::milliseconds patience) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
  if (!request) return std::nullopt;

  curl_easy_setopt(request.get(), CURLOPT_URL, std::string(address).c_str());
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, RefuseBody);
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  // To curl, 0 means for ever.
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, std::max<long>(patience.count(), 1));
  // Without this, a request that has timed out still waits for its name lookup to end.
  curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);

  const CURLcode result = curl_easy_perform(request.get());
  curl_header* found = nullptr;
  if (curl_easy_header(request.get(), std::string(header).c_str(), 0, CURLH_HEADER, -1, &found) != CURLHE_OK) {
    LogInfo("No \"{}\" header came from {}: {}", header, address, curl_easy_strerror(result));
    return std::nullopt;
  }
  return found->value;
}

}  // namespace cove
