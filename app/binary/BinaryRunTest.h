#pragma once
// Runs of the built programs for tests: the lumeno binary with its arguments (every line it printed
// and its exit code), and lumeno_services started on a data folder of the test's (its printed
// lines, the sample account's password and the app's options), stopped with SIGTERM at the end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace BinaryRun {

struct Run {
  int exitCode = -1;
  std::vector<std::string> lines;

  // The scenes the run printed it entered, in order.
  std::vector<std::string> Scenes() const {
    std::vector<std::string> scenes;
    for (const auto& line : lines)
      if (line.rfind("scene: ", 0) == 0) scenes.push_back(line.substr(7));
    return scenes;
  }
  bool Printed(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  // Every line, for a failure message.
  std::string Text() const {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
  }
};

// `command` with its arguments through the shell; stderr joins stdout.
inline Run RunCommand(const std::string& command) {
  Run run;
  FILE* out = ::popen((command + " 2>&1").c_str(), "r");
  if (!out) return run;
  std::string line;
  for (int c; (c = std::fgetc(out)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    run.lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) run.lines.push_back(line);
  int status = ::pclose(out);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline Run RunLumeno(const std::string& arguments) {
  return RunCommand(std::string(LUMENO_BINARY) + " " + arguments);
}

// The first file named `name` below `folder`, or empty.
inline std::string FindFile(const std::string& folder, const std::string& name) {
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->path().filename() == name) return it->path().string();
  return {};
}

#ifdef LUMENO_SERVICES_BINARY
// lumeno_services on `dataFolder`, from its start to the end of the object.
class Services {
 public:
  explicit Services(const std::string& dataFolder, std::vector<std::string> extra = {})
      : folder_(dataFolder), extra_(std::move(extra)) {
    Start();
  }
  ~Services() { Stop(); }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Stops the services (SIGTERM) and waits for them to end; their lines stay.
  void Stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGCONT);
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (reader_.joinable()) reader_.join();
  }
  // The services stop answering (SIGSTOP): their sockets stay open, nothing is answered.
  void Pause() {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
  }
  // They answer again (SIGCONT).
  void Resume() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
  }
  // Starts them again on the same folder (after Stop); the lines of this start follow the others.
  void Restart() {
    Stop();
    {
      std::lock_guard lock(mutex_);
      lines_.push_back("--- restart ---");
      ended_ = false;
      since_ = lines_.size();
    }
    Start();
  }

 private:
  void Start() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipeEnds[1], 1);
      ::dup2(pipeEnds[1], 2);
      ::close(pipeEnds[0]);
      ::close(pipeEnds[1]);
      std::vector<std::string> args{LUMENO_SERVICES_BINARY, "--data", folder_};
      args.insert(args.end(), extra_.begin(), extra_.end());
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(pipeEnds[1]);
    reader_ = std::thread([this, fd = pipeEnds[0]] {
      std::string line;
      char c;
      while (::read(fd, &c, 1) == 1) {
        if (c != '\n') {
          line += c;
          continue;
        }
        {
          std::lock_guard lock(mutex_);
          lines_.push_back(line);
        }
        changed_.notify_all();
        line.clear();
      }
      ::close(fd);
      {
        std::lock_guard lock(mutex_);
        ended_ = true;
      }
      changed_.notify_all();
    });
  }

 public:
  // Waits until the services say they are ready (the deadline only guards against a hang).
  bool WaitReady() { return !WaitFor("ready", std::chrono::minutes(5)).empty(); }
  // The first printed line that starts with `prefix`, waiting for it up to `deadline`; empty
  // when it never came.
  std::string WaitFor(const std::string& prefix, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    std::unique_lock lock(mutex_);
    std::string found;
    changed_.wait_for(lock, deadline, [&] {
      // Lines of the current start only.
      for (std::size_t i = since_; i < lines_.size(); ++i)
        if (const auto& line = lines_[i]; line.rfind(prefix, 0) == 0) {
          found = line;
          return true;
        }
      return ended_;
    });
    return found;
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // "sample account: parent@example.com password <password>"
  std::string Password() {
    std::string line = WaitFor("sample account: ");
    return line.substr(line.rfind(' ') + 1);
  }
  // The app's options for these services, as the services wrote them.
  std::string AppArguments() const {
    std::ifstream in(folder_ + "/lumeno.args");
    std::string line;
    std::getline(in, line);
    return line;
  }
  std::string Text() const {
    std::string text;
    for (const auto& l : Lines()) text += l + "\n";
    return text;
  }
  const std::string& DataFolder() const { return folder_; }

 private:
  std::string folder_;
  std::vector<std::string> extra_;
  std::size_t since_ = 0;
  pid_t pid_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  bool ended_ = false;
};
#endif

}  // namespace BinaryRun
