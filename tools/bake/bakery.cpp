/*
 * Runs jobs on several threads and makes the baked folder match what they produce. Each job's
 * digest is compared with its receipt from the last run; if that no longer holds, the outputs come
 * from the cache or from a new bake. Only once all workers have finished are the files that no
 * successful job claims removed, and the results counted. Receipts live inside the baked folder,
 * so deleting it also forgets what was baked.
 */
#include "bakery.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <glib.h>

#include "engine/assets/baked_archive.h"
#include "files.h"

namespace ww::bake {
namespace {

namespace fs = std::filesystem;

/// What a job last made, and from what.
struct Receipt {
  std::string digest;
  std::vector<std::string> paths;

  void Fields(auto& archive) { archive(digest, paths); }
};

enum class Outcome { kFailed, kBaked, kFromCache, kUpToDate };

struct Result {
  // Failed until Run says otherwise, so a job refused for its name counts as failed too.
  Outcome outcome = Outcome::kFailed;
  std::vector<std::string> paths;
  std::string error;
};

std::string Digest(const std::string& bytes) {
  g_autofree gchar* digest =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return digest;
}

template <class T>
std::optional<T> LoadIfPresent(const fs::path& path) {
  return fs::exists(path) ? baked::Decode<T>(ReadFile(path)) : std::nullopt;
}

fs::path ReceiptPath(const Job& job, const Folders& folders) { return folders.baked / ".receipts" / job.name; }

// Files are checked for being there, not for what they hold.
bool IsCurrent(const Receipt& receipt, const std::string& digest, const Folders& folders) {
  return receipt.digest == digest &&
         std::ranges::all_of(receipt.paths, [&](const auto& path) { return fs::exists(folders.baked / path); });
}

// The digest is the only key, so whatever can change a job's outputs has to be part of its
// ingredients. A bake that throws leaves nothing in the cache.
std::pair<Outcome, Outputs> FetchOrBake(const Job& job, const std::string& digest, const fs::path& cache) {
  if (cache.empty()) return {Outcome::kBaked, job.bake()};
  if (auto cached = LoadIfPresent<Outputs>(cache / digest)) return {Outcome::kFromCache, std::move(*cached)};
  Outputs outputs = job.bake();
  WriteFile(cache / digest, baked::Encode(outputs));
  return {Outcome::kBaked, std::move(outputs)};
}

Result Run(const Job& job, const Folders& folders) try {
  // The name is part of the digest, so two jobs with equal ingredients do not fetch each other's
  // outputs. The newline keeps "ab" with "c" apart from "a" with "bc".
  const std::string digest = Digest(job.name + '\n' + job.ingredients());
  const fs::path receiptPath = ReceiptPath(job, folders);
  if (auto last = LoadIfPresent<Receipt>(receiptPath); last && IsCurrent(*last, digest, folders)) {
    return {Outcome::kUpToDate, last->paths, {}};
  }

  const auto [outcome, outputs] = FetchOrBake(job, digest, folders.cache);
  fs::remove(receiptPath);  // An interrupted run must not leave it vouching for a mix of old and new files.
  Receipt receipt{digest, {}};
  for (const Output& output : outputs) {
    WriteFile(folders.baked / output.path, output.bytes);
    receipt.paths.push_back(output.path);
  }
  // Written last, so that a receipt exists only once all the files it lists are in place.
  WriteFile(receiptPath, baked::Encode(receipt));
  return {outcome, receipt.paths, {}};
} catch (const std::exception& error) {
  // An exception that left a worker thread would end the whole program.
  return {Outcome::kFailed, {}, error.what()};
}

/// One result for each job: an error if an earlier job has its name, else still open.
std::vector<Result> RefuseNamesakes(const Jobs& jobs) {
  std::vector<Result> results;
  std::map<std::string, fs::path> sources;
  for (const Job& job : jobs) {
    const auto [first, isNew] = sources.emplace(job.name, job.source);
    results.emplace_back().error = isNew ? "" : fmt::format("its name is taken by {}", first->second.string());
  }
  return results;
}

// The counter hands each index to one worker, and the results have their full length beforehand,
// so workers write to separate elements without a lock. Jobs run side by side, so their functions
// must not change shared state unguarded.
std::vector<Result> RunInParallel(const Jobs& jobs, const Folders& folders) {
  std::vector<Result> results = RefuseNamesakes(jobs);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < jobs.size(); index = next++) {
      if (results[index].error.empty()) results[index] = Run(jobs[index], folders);
    }
  };
  // The number of cores may be reported as 0, and one worker is still needed then.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(work);
  // Joins the workers. Without this the results could be moved out by the return while jobs still
  // write to them.
  workers.clear();
  return results;
}

void RemoveStaleFiles(const Jobs& jobs, const std::vector<Result>& results, const Folders& folders) {
  std::set<fs::path> wanted;
  for (size_t index = 0; index < jobs.size(); ++index) {
    // A failed job's receipt is not wanted, nor has it any paths, so what it made in earlier runs
    // goes as well.
    if (results[index].outcome != Outcome::kFailed) wanted.insert(ReceiptPath(jobs[index], folders));
    for (const auto& path : results[index].paths) wanted.insert(folders.baked / path);
  }
  // Paths are compared as spelled, which works because both sides start with folders.baked.
  for (const fs::path& file : FindFiles(folders.baked)) {
    if (!wanted.contains(file)) fs::remove(file);
  }
}

void Tally(const Job& job, const Result& result, Report& report) {
  report.baked += result.outcome == Outcome::kBaked;
  report.fromCache += result.outcome == Outcome::kFromCache;
  report.upToDate += result.outcome == Outcome::kUpToDate;
  // One error may hold several lines, as Mistakes joins them, and each becomes an entry of its
  // own. An empty error adds none.
  std::istringstream lines(result.error);
  for (std::string line; std::getline(lines, line);) {
    report.errors.push_back(fmt::format("{}: error: {}", job.source.string(), line));
  }
}

/// Guards against a mistyped folder being emptied as stale.
void ClaimFolder(const fs::path& baked) {
  if (fs::exists(baked) && !fs::is_empty(baked) && !fs::exists(baked / ".receipts")) {
    throw std::runtime_error(fmt::format("{} holds files that were not baked", baked.string()));
  }
  // Marks the folder as the baker's, even if no job succeeds, so that the next run accepts it.
  fs::create_directories(baked / ".receipts");
}

}  // namespace

Report RunJobs(const Jobs& jobs, const Folders& folders) {
  ClaimFolder(folders.baked);
  const std::vector<Result> results = RunInParallel(jobs, folders);
  RemoveStaleFiles(jobs, results, folders);
  Report report;
  for (size_t index = 0; index < jobs.size(); ++index) Tally(jobs[index], results[index], report);
  return report;
}

}  // namespace ww::bake
