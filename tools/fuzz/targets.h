#pragma once

#include "fuzz/fuzzer.h"

namespace ww {

/// The property-list reader. It may refuse a file or a value, but only with a `DataError` that names the file.
FuzzTarget PropertyListTarget();
/// The save file's reader. What it takes must load into a playable record, and be saved again without loss.
FuzzTarget SaveFileTarget();

}  // namespace ww
