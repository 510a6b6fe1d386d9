/*
 * Checks what a store on disk still holds after a restart, a killed writer, a damaged file, a full
 * disk or a blocked folder. The tests share a folder name made from the process id, and the
 * fixture deletes the folder after each one. Opening another Store on that folder plays the part
 * of a restart, which sees only what Commit has written.
 */
#include "engine/storage/store.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ww {
namespace {

namespace fs = std::filesystem;

class StoreOnDisk : public testing::Test {
 protected:
  ~StoreOnDisk() override { fs::remove_all(folder); }

  bool CommitCoins(int coins) const {
    Store store(folder);
    store.SetInt("Coins", coins);
    return store.Commit();
  }

  // The fallback of -1 tells a missing save from one with no coins.
  int CoinsAfterRestart() const { return Store(folder).GetInt("Coins", -1); }

  // Reports each finished commit on `pipe` until it is killed.
  [[noreturn]] void CommitForever(int pipe) const {
    Store store(folder);
    for (int coins = store.GetInt("Coins") + 1;; ++coins) {
      store.SetInt("Coins", coins);
      // Both keys get the same number, so a save mixed from two commits would show.
      store.SetInt("Twin", coins);
      // The number is sent only after its commit succeeded. _exit keeps the forked child out of
      // the test runner's cleanup.
      if (!store.Commit() || write(pipe, &coins, sizeof coins) < 0) _exit(1);
    }
  }

  const fs::path folder = fs::temp_directory_path() / ("whiskerwing-store-" + std::to_string(getpid()));
};

TEST_F(StoreOnDisk, KeepsWhatWasCommittedWithItsType) {
  Store store(folder);
  store.SetInt("Coins", -7);
  store.SetFloat("Volume", 0.1f);
  store.SetFloat("Whole", 2);
  store.SetFloat("Broken", NAN);
  store.SetString("Name", "P\"ip\" ♥");
  store.SetInt("Gone", 1);
  store.Delete("Gone");
  ASSERT_TRUE(store.Commit());
  const Store::Values committed = store.All();
  store.SetInt("Uncommitted", 1);

  const Store reopened(folder);
  EXPECT_EQ(reopened.All(), committed);
  // Coins, Volume, Whole and Name are left: the NaN is not kept, and Gone was deleted.
  EXPECT_EQ(reopened.All().size(), 4u);
  EXPECT_EQ(reopened.GetFloat("Whole"), 2);
  // A whole float keeps its type on disk, so asking for an int gives the fallback.
  EXPECT_EQ(reopened.GetInt("Whole", 9), 9);
}

TEST_F(StoreOnDisk, LosesNothingWhenTheWriterIsKilled) {
  std::mt19937 random(1);
  int acknowledged = 0;
  for (int round = 0; round < 200; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) CommitForever(ends[1]);
    // The parent must close its own write end, or the read loop below would never see the end of
    // the pipe.
    close(ends[1]);
    usleep(static_cast<useconds_t>(random() % 8000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    for (int coins = 0; read(ends[0], &coins, sizeof coins) == sizeof coins;) acknowledged = coins;
    close(ends[0]);

    const Store store(folder);
    // The writer may die between commit and report: with 41 reported, a saved 42 is fine, but a
    // saved 40 is a loss.
    ASSERT_GE(store.GetInt("Coins"), acknowledged) << "round " << round;
    ASSERT_EQ(store.GetInt("Coins"), store.GetInt("Twin"));
  }
  EXPECT_FALSE(fs::exists(folder / "save.damaged-1.json"));
}

TEST_F(StoreOnDisk, SetsADamagedFileAsideAndUsesThePreviousOne) {
  int count = 0;
  for (const std::string damage : {"", "{\"Coins\": 2", "\x01\xff junk", "[2]", "{\"Coins\": 99999999999}"}) {
    CommitCoins(1);
    // The second commit leaves 1 as the previous save, to fall back on once the file with 2 is
    // damaged.
    CommitCoins(2);
    std::ofstream(folder / "save.json") << damage;

    EXPECT_EQ(CoinsAfterRestart(), 1) << damage;
    CommitCoins(3);
    EXPECT_EQ(CoinsAfterRestart(), 3);
    std::stringstream kept;
    std::ifstream refuge(folder / ("save.damaged-" + std::to_string(++count) + ".json"));
    ASSERT_TRUE(refuge.is_open());
    kept << refuge.rdbuf();
    EXPECT_EQ(kept.str(), damage);
  }
}

TEST_F(StoreOnDisk, AFullDiskKeepsTheOldSaveAndIsRetried) {
  CommitCoins(1);
  Store store(folder);
  store.SetInt("Coins", 2);

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{.rlim_cur = 5, .rlim_max = roomy.rlim_max};
  // Ignoring the signal turns a write past the limit into an error instead of the end of the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool committed = store.Commit();
  // The limit holds for every file the process writes, so it is lifted before the first check.
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_FALSE(committed);
  EXPECT_EQ(CoinsAfterRestart(), 1);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(CoinsAfterRestart(), 2);
}

// Root may write anywhere, so a folder that refuses the new file is made by something standing in its way.
TEST_F(StoreOnDisk, PlaysOnWhenTheSaveCannotBeWritten) {
  const struct {
    const char* what;
    int earlierCoins;
    fs::path obstacle;
    bool obstacleIsFolder;
  } cases[] = {
      {"no folder can be made", -1, folder, false},
      {"the folder refuses the new file", 1, folder / "save.tmp", true},
  };
  for (const auto& [what, earlierCoins, obstacle, obstacleIsFolder] : cases) {
    fs::remove_all(folder);
    if (earlierCoins >= 0) {
      ASSERT_TRUE(CommitCoins(earlierCoins));
    }
    if (obstacleIsFolder) {
      // With something inside it, the folder cannot be cleared away by a plain remove.
      fs::create_directories(obstacle / "inside");
    } else {
      std::ofstream(obstacle) << "a file in the way";
    }
    Store store(folder);
    store.SetInt("Coins", 5);
    EXPECT_FALSE(store.Commit()) << what;
    EXPECT_EQ(store.GetInt("Coins"), 5) << what;
    if (obstacleIsFolder) {
      EXPECT_EQ(CoinsAfterRestart(), earlierCoins) << what;
    }

    fs::remove_all(obstacle);
    // The same Store retries without a new SetInt: the failed change is still pending, and a
    // missing folder is made.
    EXPECT_TRUE(store.Commit()) << what;
    EXPECT_EQ(CoinsAfterRestart(), 5) << what;
  }
}

}  // namespace
}  // namespace ww
