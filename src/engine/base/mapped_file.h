#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace ww {

/// A file's bytes, without the wait for a copy: the system fetches them in the background, and as they are read.
class MappedFile {
 public:
  /// Throws `DataError` when it is missing or empty.
  explicit MappedFile(const std::string& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const std::byte> Bytes() const { return bytes; }

 private:
  std::span<std::byte> bytes;
};

}  // namespace ww
