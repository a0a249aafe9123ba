/*
 * Runs a program to its end and collects its two output streams and exit status. run_child makes
 * two pipes, spawns the child with their write ends as its standard output and error, and closes
 * its own copies of those ends. It then drains both pipes until they end, and only after that
 * reaps the child. A failure before the child starts skips the draining and the wait and comes
 * back as an error.
 */
#include "review/sys/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

extern char** environ;

namespace litscan::review {

namespace {

// The environment: this process's, without the names that settings give, then settings.
std::vector<char*> child_environment(const std::vector<std::string>& settings) {
  // The array borrows its strings from environ and settings, so both must stay unchanged until the
  // spawn is done.
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view current = *entry;
    bool replaced = false;
    // The compared prefix keeps its '=': a setting LANG=C displaces LANG=de but not LANGUAGE=de.
    for (const std::string& setting : settings)
      replaced = replaced || current.starts_with(setting.substr(0, setting.find('=') + 1));
    if (!replaced) environment.push_back(*entry);
  }
  for (const std::string& setting : settings)
    environment.push_back(const_cast<char*>(setting.c_str()));
  environment.push_back(nullptr);
  return environment;
}

// Reads both pipes to their ends, as the child writes them, so that neither fills.
void drain(int out_pipe, int err_pipe, child_output& output) {
  pollfd pipes[2] = {{out_pipe, POLLIN, 0}, {err_pipe, POLLIN, 0}};
  std::string* texts[2] = {&output.out, &output.err};
  char block[16 * 1024];
  int open_pipes = 2;
  while (open_pipes > 0) {
    if (poll(pipes, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
      const ssize_t got = read(pipes[i].fd, block, sizeof block);
      if (got > 0) {
        texts[i]->append(block, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // poll skips a negative descriptor, so a finished pipe no longer wakes the loop while the
        // other is still read.
        pipes[i].fd = -1;
        --open_pipes;
      }
    }
  }
}

void close_pipe(const int ends[2]) {
  close(ends[0]);
  close(ends[1]);
}

// Gives 3 for a child that exits with 3, and 137 for one ended by signal 9; 128 alone means the
// wait itself failed.
int wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 128;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The file actions of the child: standard input from /dev/null, the pipes' write ends
// as standard output and error, and the directory.
int prepare_actions(posix_spawn_file_actions_t& actions, const int out[2], const int err[2],
                    const char* directory) {
  int error = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  if (error == 0) error = posix_spawn_file_actions_addchdir_np(&actions, directory);
  return error;
}

}  // namespace

sys_result<child_output> run_child(const std::vector<std::string>& argv, const char* directory,
                                   const std::vector<std::string>& settings) {
  int out[2];
  int err[2];
  // Close-on-exec keeps the pipe's own descriptors out of the program; the copies made on 1 and 2
  // lack the flag and stay open.
  if (pipe2(out, O_CLOEXEC) != 0) return sys_error{errno};
  if (pipe2(err, O_CLOEXEC) != 0) {
    const int error = errno;
    close_pipe(out);
    return sys_error{error};
  }
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  std::vector<char*> environment = child_environment(settings);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  pid_t child = 0;
  int error = prepare_actions(actions, out, err, directory);
  // The spawn functions return the error number instead of setting errno, so error carries the
  // first failure through the clean-up below.
  if (error == 0)
    error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // The write ends must be closed here before draining: while this process holds one, read never
  // reports the end of the data.
  close(out[1]);
  close(err[1]);
  child_output output;
  if (error == 0) drain(out[0], err[0], output);
  close(out[0]);
  close(err[0]);
  if (error != 0) return sys_error{error};
  output.status = wait_for(child);
  return output;
}

}  // namespace litscan::review
