/*
 * Fetches one response header by driving a curl multi handle that holds a single transfer. The
 * constructor sets the transfer up, each `Poll` moves it on without blocking, and once `Poll` has
 * returned true `Header` gives the value. A failure at any stage ends as an empty answer and a
 * line in the log, so a caller polls until true before it reads.
 */
#include "platform/curl_http.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "engine/core/log.h"

namespace cove {

namespace {

// Taking fewer bytes than offered makes curl abort with a write error, so the transfer ends at the
// first piece of body, when the headers are already in.
std::size_t RefuseBody(char* /*bytes*/, std::size_t /*size*/, std::size_t /*count*/, void* /*user*/) { return 0; }

class CurlRequest final : public HeaderRequest {
 public:
  CurlRequest(std::string_view address, std::string_view header, std::chrono::milliseconds patience)
      : _address(address), _header(header) {
    // With either handle null, `_isAdded` stays false and the first `Poll` ends the request.
    if (!_requests || !_request) return;
    curl_easy_setopt(_request.get(), CURLOPT_URL, _address.c_str());
    curl_easy_setopt(_request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_request.get(), CURLOPT_WRITEFUNCTION, RefuseBody);
    curl_easy_setopt(_request.get(), CURLOPT_NOSIGNAL, 1L);
    // To curl, 0 means for ever.
    curl_easy_setopt(_request.get(), CURLOPT_TIMEOUT_MS, std::max<long>(patience.count(), 1));
    // Without this, hanging up on a request waits for its name lookup to end.
    curl_easy_setopt(_request.get(), CURLOPT_QUICK_EXIT, 1L);
    _isAdded = curl_multi_add_handle(_requests.get(), _request.get()) == CURLM_OK;
  }
  ~CurlRequest() override {
    if (_isAdded) curl_multi_remove_handle(_requests.get(), _request.get());
  }
  CurlRequest(const CurlRequest&) = delete;
  CurlRequest& operator=(const CurlRequest&) = delete;

  bool Poll() override {
    if (_hasEnded) return true;
    int running = 0;
    if (_isAdded && curl_multi_perform(_requests.get(), &running) == CURLM_OK && running > 0) return false;
    _hasEnded = true;

    CURLcode result = CURLE_FAILED_INIT;
    int left = 0;
    while (const CURLMsg* message = _isAdded ? curl_multi_info_read(_requests.get(), &left) : nullptr) {
      if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    curl_header* found = nullptr;
    // The header is looked up whatever `result` says, because a refused body counts as a failed
    // transfer although the header has arrived. The -1 asks for the last response.
    if (!_isAdded || curl_easy_header(_request.get(), _header.c_str(), 0, CURLH_HEADER, -1, &found) != CURLHE_OK) {
      LogInfo("No \"{}\" header came from {}: {}", _header, _address, curl_easy_strerror(result));
      return true;
    }
    // Copied, as the text belongs to the curl handle.
    _answer = found->value;
    return true;
  }

  std::optional<std::string> Header() const override { return _answer; }

 private:
  // The request goes before the set it is in.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _requests{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _request{curl_easy_init(), curl_easy_cleanup};
  std::string _address;
  std::string _header;
  bool _isAdded = false;
  bool _hasEnded = false;
  std::optional<std::string> _answer;
};

}  // namespace

std::unique_ptr<HeaderRequest> CurlHttp::AskHeader(std::string_view address, std::string_view header,
                                                   std::chrono::milliseconds patience) {
  return std::make_unique<CurlRequest>(address, header, patience);
}

}  // namespace cove
