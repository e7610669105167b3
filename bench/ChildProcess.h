// A measured program started as a child process whose standard output comes back through a pipe,
// for the start-up benchmarks.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <string>

namespace bench {

class ChildProcess {
 public:
  // Spawns the program with the given argument and environment lists (each ending in a null
  // pointer); Started() tells whether it runs.
  ChildProcess(const char* program, char* const argv[], char* const envp[]) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
      return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    if (posix_spawn(&pid_, program, &actions, nullptr, argv, envp) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    output_ = pipeFds[0];
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (output_ >= 0)
      close(output_);
    if (pid_ > 0)
      waitpid(pid_, nullptr, 0);
  }

  bool Started() const { return pid_ > 0; }

  // What the child wrote, up to and with its first line end (firstLineOnly) or to its end.
  std::string ReadOutput(bool firstLineOnly) {
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while (!(firstLineOnly && text.find('\n') != std::string::npos) &&
           (n = read(output_, buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

  // Waits for the child's end. True when it exited with 0; peakKiB is then the operating
  // system's account of its peak resident memory (wait4's ru_maxrss, as /usr/bin/time -v shows).
  bool WaitForEnd(long& peakKiB) {
    int status = 0;
    struct rusage usage {};
    const pid_t ended = wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    peakKiB = usage.ru_maxrss;
    return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

}  // namespace bench
