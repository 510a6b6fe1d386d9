/*
 * Each font's bytes serve as both ingredients and output, so a font is copied again only when it
 * changes.
 */
#include "font_jobs.h"

#include "files.h"

namespace ww::bake {

void AddFontJobs(Jobs& jobs) {
  for (auto [name, source] : {std::pair{"fonts/heading.otf", HEADING_FONT}, {"fonts/speech.otf", SPEECH_FONT}}) {
    const auto read = [source = source] { return ReadFile(source); };
    jobs.push_back({name, source, read, [name = name, read] { return Outputs{{name, read()}}; }});
  }
}

}  // namespace ww::bake
