#include "engine/assets/picture_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include "engine/base/log.h"

namespace ww {
namespace {

constexpr int kPixelsPerStrip = 1 << 15;
/// How far back a frame may refer, at the baker's level of compression.
constexpr std::size_t kWindowBytes = 2 << 20;
constexpr std::size_t kPackedBytesPerRead = 1 << 16;

}  // namespace

Bitmap PictureData::ReadPixels(int level) const {
  Bitmap whole = Bitmap::Clear(baked::FrameSide(image.width, level), baked::FrameSide(image.height, level));
  ReadStrips(level, [&](const Bitmap& strip, int top) { std::ranges::copy(strip.bytes, whole.At(0, top)); });
  return whole;
}

void PictureData::ReadStrips(int level, const StripTaker& take) const {
  static PictureReader reader;
  reader.Open(*this, level);
  reader.Read(PictureReader::kAll, take);
}

PictureReader::PictureReader()
    : workspace(ZSTD_estimateDStreamSize(kWindowBytes)),
      unpacker(ZSTD_initStaticDStream(workspace.data(), workspace.size())),
      packed(kPackedBytesPerRead, '\0') {}

PictureReader::~PictureReader() { Close(); }

void PictureReader::Open(const PictureData& picture, int level) {
  atlasPath = picture.atlasPath;
  width = baked::FrameSide(picture.image.width, level);
  height = baked::FrameSide(picture.image.height, level);
  top = 0;
  if (!atlasPath) return;

  // Pictures mostly come from a few atlases, and opening one again costs as much as unpacking a small picture. The
  // file kept open may since have been replaced, when the game is built again, and then it is opened anew.
  if (*atlasPath != openPath || IsReplaced()) {
    Close();
    file = ::open(atlasPath->c_str(), O_RDONLY | O_CLOEXEC);
    openPath = *atlasPath;
  }
  packedOffset = picture.image.offsets[level];
  packedLeft = picture.image.offsets[level + 1] - picture.image.offsets[level];
  packedPosition = packedSize = 0;
  ZSTD_DCtx_reset(unpacker, ZSTD_reset_session_only);
}

std::ptrdiff_t PictureReader::Read(std::ptrdiff_t bytes, const PictureData::StripTaker& take) {
  std::ptrdiff_t unpacked = 0;
  while (!IsDone()) {
    const int rows = std::clamp(kPixelsPerStrip / width, 1, height - top);
    if (unpacked + std::ptrdiff_t{rows} * width * Bitmap::kChannels > bytes) break;
    // Every byte is written over, and new memory would cost as much again to touch.
    strip.width = width;
    strip.height = rows;
    strip.bytes.resize(static_cast<std::size_t>(width) * rows * Bitmap::kChannels);
    if (atlasPath) {
      Unpack();
    } else {
      std::ranges::fill(strip.bytes, 0xff);
    }
    take(strip, top);
    top += rows;
    unpacked += std::ssize(strip.bytes);
  }
  return unpacked;
}

void PictureReader::Unpack() {
  ZSTD_outBuffer pixels{strip.bytes.data(), strip.bytes.size(), 0};
  while (pixels.pos < pixels.size) {
    if (packedPosition == packedSize) {
      packedSize = std::min(packed.size(), packedLeft);
      packedPosition = 0;
      if (packedSize == 0 || ::pread(file, packed.data(), packedSize, static_cast<off_t>(packedOffset)) !=
                                 static_cast<ssize_t>(packedSize)) {
        Fail();
      }
      packedOffset += packedSize;
      packedLeft -= packedSize;
    }
    ZSTD_inBuffer input{packed.data(), packedSize, packedPosition};
    const std::size_t result = ZSTD_decompressStream(unpacker, &pixels, &input);
    packedPosition = input.pos;
    if (ZSTD_isError(result) || (result == 0 && pixels.pos < pixels.size)) Fail();
  }
}

void PictureReader::Close() {
  if (file >= 0) ::close(file);
  file = -1;
  openPath.clear();
}

bool PictureReader::IsReplaced() const {
  struct stat status {};
  return file >= 0 && (::fstat(file, &status) != 0 || status.st_nlink == 0);
}

void PictureReader::Fail() {
  top = height;
  Close();
  throw DataError(Format("{} is missing or damaged: build the game again", *atlasPath));
}

}  // namespace ww
