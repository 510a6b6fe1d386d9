// Turns the sources under assets/ into the files that the game loads. See docs/content.md.

#include <cstdlib>

#include <fmt/format.h>
#include <malloc.h>

#include "art/art_jobs.h"
#include "bakery.h"
#include "font_jobs.h"
#include "sound/sound_jobs.h"

namespace {

/// Painting makes and drops thousands of large surfaces. Handing each back to the system would triple its time.
void KeepFreedMemory() {
  constexpr int kMebibyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
  mallopt(M_TRIM_THRESHOLD, 256 * kMebibyte);
  mallopt(M_TOP_PAD, 64 * kMebibyte);
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace ww::bake;
  if (argc != 3) {
    fmt::print(stderr,
               "usage: bake ASSETS_FOLDER BAKED_FOLDER\n"
               "WHISKERWING_BAKE_CACHE may name a folder in which checkouts share what they bake.\n");
    return EXIT_FAILURE;
  }

  KeepFreedMemory();
  Jobs jobs;
  AddArtJobs(argv[1], jobs);
  AddFontJobs(jobs);
  AddSoundJobs(argv[1], jobs);

  const char* cache = std::getenv("WHISKERWING_BAKE_CACHE");
  const Report report = RunJobs(jobs, {.baked = argv[2], .cache = cache ? cache : ""});
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (report.baked + report.fromCache > 0) {
    fmt::print("{} baked, {} from the cache, {} up to date\n", report.baked, report.fromCache, report.upToDate);
  }
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return EXIT_FAILURE;
}
