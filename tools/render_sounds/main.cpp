// Writes each sound of the content as a WAV file, to be listened to or measured.

#include <chrono>
#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "engine/audio/synthesiser.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/engine.h"

namespace cove {
namespace {

/// Appends the lowest `size` bytes of a number, lowest first.
void Put(std::string& bytes, std::size_t number, int size) {
  // The cast keeps the low eight bits of each shift, so 258 in two bytes becomes 2, then 1.
  // Anything above `size` bytes is dropped silently.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
}

std::string AsWaveFile(const SoundSamples& samples) {
  constexpr std::size_t kSampleBytes = sizeof(SoundSamples::value_type);
  constexpr std::size_t kFrameBytes = kSampleBytes * kSoundChannels;
  // The RIFF size leaves out its own tag and size field, but counts "WAVE" (4), the format chunk
  // (8 + 16) and the head of the data chunk (8).
  constexpr std::size_t kHeaderRest = 36;
  constexpr std::size_t kFormatBytes = 16;
  constexpr std::size_t kUncompressed = 1;
  std::string bytes = "RIFF";
  Put(bytes, kHeaderRest + samples.size() * kSampleBytes, 4);
  bytes += "WAVEfmt ";
  Put(bytes, kFormatBytes, 4);
  Put(bytes, kUncompressed, 2);
  Put(bytes, kSoundChannels, 2);
  Put(bytes, kSampleRate, 4);
  Put(bytes, kSampleRate * kFrameBytes, 4);
  Put(bytes, kFrameBytes, 2);
  Put(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  Put(bytes, samples.size() * kSampleBytes, 4);
  // Negative samples go out in two's complement: -2 becomes 65534, written as the bytes FE FF.
  for (const std::int16_t sample : samples) Put(bytes, static_cast<std::uint16_t>(sample), kSampleBytes);
  return bytes;
}

void RenderSounds(const std::filesystem::path& contentFolder, const std::filesystem::path& outputFolder) {
  ContentFiles files = ReadContentFolder(contentFolder);
  // Must come before the files are moved into the content, which then holds just the prelude and
  // the sounds.
  std::erase_if(files, [](const auto& file) {
    return !file.first.starts_with("prelude/") && !file.first.starts_with(Sound::kFolder);
  });
  Registry registry;
  RegisterEngine(registry);
  Content content(std::move(files), registry, false);

  std::filesystem::create_directories(outputFolder);
  for (const Sound* sound : Sound::AllIn(content)) {
    const auto start = std::chrono::steady_clock::now();
    const SoundSamples samples = Synthesise(*sound->score);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;

    // Only the last part of the id names the file, so "a/b" becomes "b.wav" directly in the output
    // folder.
    const std::filesystem::path path = outputFolder / std::filesystem::path(sound->id + ".wav").filename();
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors of buffered writes, such as a full disk, which
    // the stream's destructor would swallow. Files written earlier stay in place.
    if (!(file << AsWaveFile(samples) << std::flush)) throw std::runtime_error("cannot write " + path.string());
    fmt::print("{:14} {:6.2f} s, rendered in {:.0f} ms\n", sound->id, sound->seconds, took.count());
  }
}

}  // namespace
}  // namespace cove

int main(int argc, char** argv) {
  try {
    std::string contentFolder;
    std::string outputFolder;
    CLI::App options("Writes each sound of the content as a WAV file.");
    options.add_option("content", contentFolder, "The content folder")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", outputFolder, "Where the files go")->required();
    // On a bad argument or a request for help this macro prints the message and returns from main,
    // so the folders are used only after a successful parse.
    CLI11_PARSE(options, argc, argv);
    cove::RenderSounds(contentFolder, outputFolder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
