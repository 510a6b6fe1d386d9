/*
 * Maps a whole file read-only for as long as the object lives.
 */
#include "engine/base/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace ww {

MappedFile::MappedFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) throw DataError(path + ": cannot be opened");
  const auto size = static_cast<size_t>(lseek(file, 0, SEEK_END));
  // A length of zero makes this fail, so an empty file throws below. The mapping outlasts the
  // closed descriptor.
  void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
  close(file);
  if (start == MAP_FAILED) throw DataError(path + ": cannot be read");
  madvise(start, size, MADV_WILLNEED);
  bytes = {static_cast<std::byte*>(start), size};
}

MappedFile::~MappedFile() { munmap(bytes.data(), bytes.size()); }

}  // namespace ww
