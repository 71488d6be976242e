/*
 * Runs tessaline-cli as a child through posix_spawn, with stderr (and stdout, unless it is
 * discarded) on pipes, and gathers both streams into a CliRun while the test reads them.
 * waitForErr and finish both drain the pipes through readSome, which polls them and closes each
 * one at end of file. finish then reaps the child and sets the status. The destructor kills and
 * reaps any child that finish did not reap, then closes whatever is still open.
 */
#include "cli/cli_background.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace tessaline::testing {

BackgroundCli::BackgroundCli(std::vector<std::string> arguments, Output output) {
  arguments.insert(arguments.begin(), TESSALINE_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  // With Closed, the read end is gone before the spawn, so the program writes into a pipe with no
  // reader; with Discarded, this pipe goes unused.
  if (output != Output::Read) {
    close(out[0]);
    out[0] = -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output == Output::Discarded) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends must close here, or the pipes never reach end of file and finish waits
  // forever.
  close(out[1]);
  close(err[1]);
  m_out = out[0];
  m_err = err[0];
  if (spawned != 0) throw std::runtime_error("cannot start tessaline-cli");
}

BackgroundCli::~BackgroundCli() {
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  if (m_out >= 0) close(m_out);
  if (m_err >= 0) close(m_err);
}

// Reads what either stream has, waiting for it; false once both are closed.
bool BackgroundCli::readSome() {
  pollfd fds[2] = {{m_out, POLLIN, 0}, {m_err, POLLIN, 0}};
  if (m_out < 0 && m_err < 0) return false;
  if (poll(fds, 2, -1) < 0) throw std::runtime_error("poll failed");
  char buffer[65536];
  for (int i = 0; i < 2; ++i) {
    int& fd = i == 0 ? m_out : m_err;
    if (fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) {
      close(fd);
      fd = -1;
    } else {
      (i == 0 ? m_run.out : m_run.err).append(buffer, static_cast<std::size_t>(got));
    }
  }
  return true;
}

bool BackgroundCli::waitForErr(const std::string& text) {
  while (m_run.err.find(text) == std::string::npos) {
    if (!readSome()) return false;
  }
  return true;
}

void BackgroundCli::signal(int number) const {
  kill(m_pid, number);
}

CliRun BackgroundCli::finish() {
  while (readSome()) {
  }
  int status = 0;
  waitpid(m_pid, &status, 0);
  m_pid = -1;
  // A child ended by a signal reports 128 plus the signal number, so SIGKILL (9) gives 137.
  m_run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return m_run;
}

}  // namespace tessaline::testing
