#pragma once

#include <cstddef>

namespace ww {

/// How often this thread has called `operator new`.
size_t AllocationCount();

}  // namespace ww
