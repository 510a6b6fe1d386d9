/*
 * Runs outside programs in a fresh temporary folder and collects what they print. Spawn starts the
 * program with its output sent to a log; Run waits for it, reads the log, and returns it or
 * throws. The log is overwritten by each run, so one Workbench must not run two programs at once.
 */
#include "sound/workbench.h"

#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files.h"
#include "job.h"

namespace ww::bake {
namespace {

// `command` is not const because posix_spawn wants pointers to mutable characters. It does not
// search PATH, so `command[0]` must be a path.
pid_t Spawn(Words& command, const std::string& log) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // An empty environment, so that nobody's own settings reach the sound.
  char* environment[] = {nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of the log, so that errors land there too, in the order printed.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error and need not set errno.
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
  return child;
}

}  // namespace

Workbench::Workbench() {
  std::string pattern = std::filesystem::temp_directory_path() / "whiskerwing-sound-XXXXXX";
  // mkdtemp writes the chosen name over the Xs, and no two calls get the same folder, so jobs side
  // by side do not meet.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  folder = pattern;
}

Workbench::~Workbench() {
  std::error_code ignored;
  // The form with an error code, because a destructor must not throw.
  std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(Words command) const {
  const std::string log = PathOf("log");
  int status = 0;
  const bool ended = waitpid(Spawn(command, log), &status, 0) > 0;
  const std::string printed = ReadFile(log);
  // A program killed by a signal counts as failed too. Only the first line it printed goes into
  // the error.
  if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) return printed;
  throw SourceError(printed.empty() ? command[0] + " failed" : printed.substr(0, printed.find('\n')));
}

}  // namespace ww::bake
