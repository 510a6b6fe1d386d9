#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/picture_data.h"

struct ZSTD_DCtx_s;

namespace ww {

/// Unpacks one level of a picture at a time, a few rows a call, so that a frame can take as much of a large picture as
/// it has time for and leave the rest to the next. It works in memory of its own, made once: zstd left to itself would
/// give up its buffers and touch new ones in mid-fight.
class PictureReader {
 public:
  static constexpr std::ptrdiff_t kAll = PTRDIFF_MAX;

  PictureReader();
  PictureReader(const PictureReader&) = delete;
  PictureReader& operator=(const PictureReader&) = delete;
  ~PictureReader();

  /// Starts on the picture halved `level` times, within a rim of `baked::kRim`, and drops the one before.
  /// The atlas file stays open until a picture from another is opened.
  void Open(const PictureData& picture, int level);
  bool IsDone() const { return top == height; }
  /// Hands `take` the next strips, top down, as many as come to at most `bytes`, and says how many bytes they were.
  /// Throws `DataError` when the atlas is missing or damaged.
  std::ptrdiff_t Read(std::ptrdiff_t bytes, const PictureData::StripTaker& take);

 private:
  /// Into `strip`.
  void Unpack();
  void Close();
  /// The open file is no longer the atlas at its path.
  bool IsReplaced() const;
  [[noreturn]] void Fail();

  /// Kept open for the next picture from the same atlas.
  int file = -1;
  std::string openPath;
  const std::string* atlasPath = nullptr;
  std::vector<std::byte> workspace;
  ZSTD_DCtx_s* unpacker = nullptr;
  /// What has been read of the atlas and not yet unpacked.
  std::string packed;
  std::size_t packedPosition = 0;
  std::size_t packedSize = 0;
  std::size_t packedOffset = 0;
  std::size_t packedLeft = 0;
  Bitmap strip;
  int width = 0;
  int height = 0;
  int top = 0;
};

}  // namespace ww
