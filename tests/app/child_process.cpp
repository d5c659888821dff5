/*
 * Starts a program through env with its output going to a file in a scratch folder, then follows
 * it by polling. HasEnded reaps the child once and stores its status; Signal and ExitStatus go by
 * that stored status, so an id that the system may have given to another process is not signalled.
 */
#include "app/child_process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/files.h"

namespace cove {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& variables) {
  std::vector<std::string> words{"env", "--chdir", _folder.Path()};
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
    words.insert(words.end(), {"--unset", name});
  }
  // env applies assignments after its unsets and lets the last one win, so `variables` can bring
  // DISPLAY back or replace the audio driver.
  words.insert(words.end(), {"SDL_AUDIODRIVER=none", "no_proxy=*"});
  words.insert(words.end(), variables.begin(), variables.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const int output = open((_folder.Path() / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  _id = fork();
  if (_id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Leaves without running the exit handlers or flushing the buffers that fork copied from the
    // test.
    _exit(EXIT_FAILURE);
  }
  close(output);
  if (_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  ExitStatus();
}

std::string ChildProcess::Output() const { return ReadFile(_folder.Path() / "output"); }

testing::AssertionResult ChildProcess::Prints(std::string_view text) {
  const auto hasPrinted = [&] { return Output().find(text) != std::string::npos; };
  // Text can arrive between the last search and the end of the program, so the result below
  // searches once more.
  Eventually([&] { return hasPrinted() || HasEnded(); });
  return hasPrinted() ? testing::AssertionSuccess() : testing::AssertionFailure() << "it printed:\n" << Output();
}

void ChildProcess::Signal(int signal) const {
  if (!_status) kill(_id, signal);
}

int ChildProcess::ExitStatus() {
  while (!Eventually([this] { return HasEnded(); })) Signal(SIGKILL);
  return *_status;
}

bool ChildProcess::HasEnded() {
  constexpr int kSignalled = 128;
  // waitpid gives 0 while the child runs. A child killed by SIGKILL, which is 9, is stored as 137.
  if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  }
  return _status.has_value();
}

}  // namespace cove
