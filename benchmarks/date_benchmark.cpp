#include <benchmark/benchmark.h>

#include "full_park.h"
#include "platform/curl_http.h"
#include "support/loopback_server.h"
#include "timings.h"

namespace cove {
namespace {

/// How long the frames around a resume hold the main thread while the date is asked of a server on loopback: one that
/// never answers, or one that sends its answer a byte each 20 ms; and, as the yardstick, with no server to ask. Each
/// round is a resume and the 60 frames after it.
void DateAtResume(benchmark::State& state, std::optional<std::string> answer, std::chrono::milliseconds trickle) {
  constexpr int kFramesAfter = 60;
  const LoopbackServer server(answer.value_or(""), {.trickle = trickle});
  CurlHttp http;
  FullPark park(0, {.engine = {.dateAddress = answer ? server.Address() : ""}, .http = &http});
  Timings resumes;
  Timings frames;
  for ([[maybe_unused]] const auto round : state) {
    resumes.Measure([&] {
      park.Suspend(std::chrono::minutes(1));
      park.Step();
    });
    for (int frame = 0; frame < kFramesAfter; ++frame) frames.Measure([&] { park.Step(); });
  }
  state.counters = {
      {"resume_ms", resumes.clock.Mean()},
      {"resume_worst_ms", resumes.clock.Most()},
      {"frame_worst_ms", frames.clock.Most()},
  };
}
BENCHMARK_CAPTURE(DateAtResume, no_server, std::nullopt, std::chrono::milliseconds(0))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DateAtResume, silent, std::string(), std::chrono::milliseconds(0))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DateAtResume, trickling,
                  std::string("HTTP/1.1 200 OK\r\nDate: Tue, 09 Mar 2027 12:00:00 GMT\r\n\r\n"),
                  std::chrono::milliseconds(20))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cove
