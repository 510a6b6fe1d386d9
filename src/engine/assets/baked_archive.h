#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The binary form of baked files, shared by the baker and the game. A value is plain data, a string, a vector, or a
/// record that lists its members in `Fields(archive)`. Files are made on the machine that reads them.
namespace ww::baked {

/// Opens every file. Change it whenever a record changes.
inline constexpr uint32_t kFormatTag = 0x34425757;

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

class Writer {
 public:
  template <class... T>
  void operator()(T&... values) {
    (Put(values), ...);
  }

  std::string bytes;

 private:
  template <class T>
  void Put(T& value) {
    if constexpr (Plain<T>) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.Fields(*this); }) {
      value.Fields(*this);
    } else {
      auto count = static_cast<uint32_t>(value.size());
      Put(count);
      if constexpr (Plain<typename T::value_type>) {
        bytes.append(reinterpret_cast<const char*>(value.data()), count * sizeof(typename T::value_type));
      } else {
        for (auto& element : value) Put(element);
      }
    }
  }
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  template <class... T>
  void operator()(T&... values) {
    (Get(values), ...);
  }

  /// Whether the bytes were used up exactly.
  bool Succeeded() const { return !cutShort && rest.empty(); }

 private:
  void Take(void* target, size_t size) {
    cutShort |= size > rest.size();
    if (cutShort || size == 0) return;
    std::memcpy(target, rest.data(), size);
    rest.remove_prefix(size);
  }

  template <class T>
  void Get(T& value) {
    if constexpr (Plain<T>) {
      Take(&value, sizeof value);
    } else if constexpr (requires { value.Fields(*this); }) {
      value.Fields(*this);
    } else {
      uint32_t count = 0;
      Get(count);
      cutShort |= count > rest.size();
      if (cutShort) return;
      value.resize(count);
      if constexpr (Plain<typename T::value_type>) {
        Take(value.data(), count * sizeof(typename T::value_type));
      } else {
        for (auto& element : value) Get(element);
      }
    }
  }

  std::string_view rest;
  bool cutShort = false;
};

template <class T>
std::string Encode(T& record) {
  Writer writer;
  writer(kFormatTag, record);
  return std::move(writer.bytes);
}

/// Nothing if the bytes are cut short, too long or of another format.
template <class T>
std::optional<T> Decode(std::string_view bytes) {
  Reader reader(bytes);
  uint32_t tag = 0;
  reader(tag);
  if (tag != kFormatTag) return std::nullopt;
  std::optional<T> record(std::in_place);
  reader(*record);
  if (!reader.Succeeded()) record.reset();
  return record;
}

}  // namespace ww::baked
