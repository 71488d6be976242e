/*
 * Starts programs two ways. The first replaces this process through execv. The second spawns a
 * program found on PATH, sends its standard output into a pipe, reads everything, and then waits
 * for its exit status. Both turn UTF-16 or byte words into a null-ended argv that points into the
 * strings.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/program_start.h"
#include "platform/utf.h"

extern char** environ;

namespace tessaline::platform {
namespace {

// The pointers aim into the words' own buffers, so words must outlive argv and must not change
// size meanwhile; the trailing null ends the list for exec.
std::vector<char*> argumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

void PosixProgramStarter::replaceProcess(const std::u16string& program,
                                         const std::vector<std::u16string>& arguments) {
  std::vector<std::string> words{toUtf8(program)};
  for (const std::u16string& argument : arguments)
    words.push_back(toUtf8(argument));
  std::vector<char*> argv = argumentVector(words);
  ::execv(argv.front(), argv.data());
}

std::optional<std::string> runProgram(const std::vector<std::string>& argvWords) {
  if (argvWords.empty()) return std::nullopt;
  int pipeFds[2];
  // Close-on-exec keeps the pipe ends out of the child; the dup2 onto standard output is a new
  // descriptor that stays open there.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // A copy, because argumentVector needs strings it may point into as writable.
  std::vector<std::string> words = argvWords;
  std::vector<char*> argv = argumentVector(words);
  pid_t child = 0;
  const int spawned = ::posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  std::string output;
  char buffer[4096];
  // Draining the pipe before waitpid keeps a child with a lot of output from blocking on a full
  // pipe.
  for (ssize_t got; spawned == 0 && (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeFds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal or with a nonzero status gives no output at all, even when some was
  // read.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace tessaline::platform
