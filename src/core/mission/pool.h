#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/handle.h"

namespace ww {

/// A fixed stock of components that are lent out. `T` has a `bool isInUse`, which it clears itself when it is done.
template <class T>
class Pool {
 public:
  /// Adds `size` elements, each made by `create(index)`.
  template <class Create>
  void Fill(int size, Create create) {
    for (int index = 0; index < size; ++index) elements.push_back(&create(index));
  }

  /// The first free element, left unmarked. Null when all are in use: the request is then dropped.
  T* FindFree() const {
    const auto free = std::ranges::find_if(elements, [](const T* element) { return element && !element->isInUse; });
    return free == elements.end() ? nullptr : free->Get();
  }

  /// The same, marked as in use.
  T* Take() {
    T* element = FindFree();
    if (element) element->isInUse = true;
    return element;
  }

  /// The same, and appended to its in-use list.
  template <class Base>
  T* TakeInto(std::vector<Handle<Base>>& inUse) {
    T* element = Take();
    if (element) inUse.push_back(element);
    return element;
  }

  bool Contains(const T& element) const {
    return std::ranges::find(elements, &element, &Handle<T>::Get) != elements.end();
  }
  int Size() const { return static_cast<int>(elements.size()); }
  auto begin() const { return elements.begin(); }
  auto end() const { return elements.end(); }

 private:
  std::vector<Handle<T>> elements;
};

/// Takes the first mention of `element` out of a live list, keeping the order. False if there was none.
template <class T, class U>
bool RemoveFrom(std::vector<Handle<T>>& list, const U& element) {
  const auto found = std::ranges::find(list, static_cast<const T*>(&element), &Handle<T>::Get);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// Visits the entries of a live list that still exist. The visit may add to the list, remove from it or clear it.
template <class T, class Visit>
void ForEachLive(const std::vector<Handle<T>>& list, Visit visit) {
  for (size_t index = 0; index < list.size();) {
    T* element = list[index];
    if (element) visit(*element);
    // If the element has left, its successor is in its place.
    if (index < list.size() && list[index] == element) ++index;
  }
}

}  // namespace ww
