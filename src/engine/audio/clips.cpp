/*
 * Resolves a clip name to a file under the baked folder and works out its length from a few header
 * fields, without decoding any audio. Answers are cached per folder, absences included, so a file
 * added after a failed lookup is not noticed.
 */
#include "engine/audio/clips.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/base/log.h"
#include "engine/scene/world.h"

// Lengths are read from the headers, since game rules wait on them with or without an audio device.
namespace ww {
namespace {

constexpr size_t kHeadBytes = 512;
/// No Ogg page is longer.
constexpr size_t kTailBytes = 65307;

std::string ReadPart(const std::string& path, size_t offset, size_t count) {
  std::string bytes(count, '\0');
  std::ifstream file(path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(count));
  // A short or unreadable file gives fewer bytes, perhaps none; the marks are then not found and
  // the length comes out as 0.
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

/// The little-endian 32-bit number that lies `offset` bytes after a mark; 0 when either is missing.
float NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
  if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
  std::uint32_t number = 0;
  // Goes from the highest byte down: 44 AC 00 00 in hex becomes 0xAC44, or 44100.
  for (size_t index = 4; index-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + index]);
  return static_cast<float>(number);
}

float WavSeconds(const std::string& path) {
  const std::string head = ReadPart(path, 0, kHeadBytes);
  // The byte rate lies 16 bytes past the mark, after the chunk size, format, channels and sample
  // rate.
  const float bytesPerSecond = NumberAfter(head, head.find("fmt "), 16);
  return Fraction(NumberAfter(head, head.find("data"), 4), bytesPerSecond);
}

float OggSeconds(const std::string& path) {
  const std::string head = ReadPart(path, 0, kHeadBytes);
  const size_t size = std::filesystem::file_size(path);
  // The min keeps the offset from wrapping below zero when the file is shorter than the tail.
  const std::string tail = ReadPart(path, size - std::min(size, kTailBytes), kTailBytes);
  const float samplesPerSecond = NumberAfter(head, head.find("\x01vorbis"), 12);
  // The last page's granule position counts the samples up to its end, so 96000 at 48000 Hz is 2
  // seconds.
  return Fraction(NumberAfter(tail, tail.rfind("OggS"), 6), samplesPerSecond);
}

std::optional<AudioClip> Look(std::string_view name) {
  const std::string& baked = World::Current().Settings().bakedDir;
  // Sounds are tried first, so a sound hides music of the same name.
  for (const bool isMusic : {false, true}) {
    const std::string path = isMusic ? Format("{}/music/{}.ogg", baked, name) : Format("{}/sounds/{}.wav", baked, name);
    if (!std::filesystem::is_regular_file(path)) continue;
    const float seconds = isMusic ? OggSeconds(path) : WavSeconds(path);
    if (seconds <= 0) throw DataError(Format("{}: holds no sound", path));
    return AudioClip{path, isMusic, seconds};
  }
  return std::nullopt;
}

}  // namespace

const AudioClip* FindAudioClip(std::string_view name) {
  using Clips = std::map<std::string, std::optional<AudioClip>, std::less<>>;
  static std::map<std::string, Clips> clipsByFolder;
  Clips& clips = clipsByFolder[World::Current().Settings().bakedDir];
  auto entry = clips.find(name);
  if (entry == clips.end()) entry = clips.emplace(name, Look(name)).first;
  // Map entries do not move, so the pointer stays good as others are added; AudioDevice uses it as
  // a key.
  return entry->second ? &*entry->second : nullptr;
}

}  // namespace ww
