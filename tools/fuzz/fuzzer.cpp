/*
 * Makes damaged inputs out of sound samples and counts how a reader answers them. Fuzz asks a
 * Mutator for one input at a time; the Mutator copies a random sample into its working text and
 * makes one to four random edits there. The draws all come from one seeded generator, so adding,
 * removing or reordering a draw changes the later inputs of a given seed. The target is held by
 * reference and must outlive the run.
 */
#include "fuzz/fuzzer.h"

#include <exception>
#include <iterator>

#include "engine/base/random.h"

namespace ww {
namespace {

constexpr int kMostMutations = 4;
constexpr size_t kLongestPiece = 64;
constexpr size_t kMostRepeats = 300;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAwkwardNumbers[] = {
    "0",     "-1",   "-0",    "99",   "2147483647", "-2147483648", "2147483648", "99999999999999999999",
    "0.5",   "3e38", "-3e38", "1e39", "1e-60",      "nan",         "inf",        "0x10",
    "\"7\"", ""};

class Mutator {
 public:
  Mutator(const FuzzTarget& target, std::uint64_t seed) : target(target), random(seed) {}

  std::string Next() {
    // Most blind damage is refused at the first check, so the kinds that keep a file well formed are listed twice.
    static constexpr void (Mutator::*kMutations[])() = {
        &Mutator::FlipBit, &Mutator::ErasePiece,    &Mutator::Truncate,      &Mutator::InsertWord, &Mutator::RepeatWord,
        &Mutator::Splice,  &Mutator::ReplaceNumber, &Mutator::ReplaceNumber, &Mutator::EraseLine,  &Mutator::EraseLine};
    text = Pick(target.samples);
    // Stops early once the text is empty, because the edits need at least one byte to choose a
    // position from.
    for (int left = random.Int(1, kMostMutations + 1); left > 0 && !text.empty(); --left) (this->*Pick(kMutations))();
    return text;
  }

 private:
  // The limit itself is never drawn, so Below(3) gives 0, 1 or 2. It must be at least 1, which
  // means that samples and words may not be empty.
  size_t Below(size_t limit) { return static_cast<size_t>(random.Int(0, static_cast<int>(limit))); }
  size_t Somewhere() { return Below(text.size()); }

  template <class Choices>
  auto Pick(const Choices& choices) -> decltype(choices[0]) {
    return choices[Below(std::size(choices))];
  }

  // Each draw is a statement of its own, since the order of arguments differs between compilers.
  void FlipBit() {
    char& byte = text[Somewhere()];
    byte = static_cast<char>(byte ^ (1 << Below(8)));
  }

  void ErasePiece() {
    const size_t at = Somewhere();
    text.erase(at, 1 + Below(kLongestPiece));
  }

  void EraseLine() {
    const size_t start = text.rfind('\n', Somewhere());
    // Takes out a line break and what follows it, up to the next break. In "a\nb\nc", position 2
    // finds the break at 1 and leaves "a\nc". On the last line the second search gives npos, and
    // erase then stops at the end of the text.
    if (start != std::string::npos) text.erase(start, text.find('\n', start + 1) - start);
  }

  void Truncate() { text.resize(Somewhere()); }

  void InsertWord() {
    const size_t at = Somewhere();
    text.insert(at, Pick(target.words));
  }

  void RepeatWord() {
    const std::string_view word = Pick(target.words);
    std::string run;
    for (size_t left = Below(kMostRepeats); left > 0; --left) run += word;
    text.insert(Somewhere(), run);
  }

  void Splice() {
    const std::string& donor = Pick(target.samples);
    const size_t from = Below(donor.size());
    const size_t length = 1 + Below(kLongestPiece);
    text.insert(Somewhere(), donor, from, length);
  }

  void ReplaceNumber() {
    const size_t start = text.find_first_of(kDigits, Somewhere());
    if (start == std::string::npos) return;
    // Only the digits are replaced, so a sign stays: "-12" with "-1" becomes "--1".
    text.replace(start, text.find_first_not_of(kDigits, start) - start, Pick(kAwkwardNumbers));
  }

  const FuzzTarget& target;
  Random random;
  std::string text;
};

}  // namespace

FuzzResult Fuzz(const FuzzTarget& target, int count, std::uint64_t seed) {
  Mutator mutator(target, seed);
  FuzzResult result;
  for (int left = count; left > 0 && !result.fault; --left) {
    const std::string input = mutator.Next();
    try {
      // If read throws, neither count rises, so the two counts leave out the input that caused the
      // fault.
      ++(target.read(input) ? result.accepted : result.refused);
    } catch (const std::exception& error) {
      result.fault = {input, error.what()};
    }
  }
  return result;
}

}  // namespace ww
