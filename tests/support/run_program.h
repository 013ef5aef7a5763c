#pragma once

// Runs a program from an argument list (no shell) and collects what it
// printed: the built developer tools, or a command-line program on PATH.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;
  std::vector<std::string> out;  // standard output, by line
  std::string err;
};

struct ProgramLimits {
  // Caps the size of every file the program writes (RLIMIT_FSIZE). The
  // program is left to turn SIGXFSZ into a failed write itself.
  std::optional<rlim_t> fileSize;
};

// `program` is a path, or a name looked up in PATH. Its standard input is
// `input` (one line each); its output goes through files in `workDir`.
inline ProgramRun runProgram(const std::filesystem::path& workDir, const std::string& program,
                             std::vector<std::string> args,
                             const std::vector<std::string>& input = {},
                             ProgramLimits limits = {}) {
  const auto in = workDir / "stdin.txt", out = workDir / "stdout.txt", err = workDir / "stderr.txt";
  {
    std::ofstream f(in);
    for (const auto& l : input) f << l << '\n';
  }
  // Built before the fork: the child only calls what is safe after one.
  std::string path = program;
  std::vector<char*> argv{path.data()};
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ProgramRun r;
  const pid_t pid = fork();
  if (pid < 0) return r;
  if (pid == 0) {
    const int i = open(in.c_str(), O_RDONLY),
              o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
              e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (i < 0 || o < 0 || e < 0) _exit(126);
    dup2(i, 0);
    dup2(o, 1);
    dup2(e, 2);
    if (limits.fileSize) {
      rlimit lim{*limits.fileSize, *limits.fileSize};
      setrlimit(RLIMIT_FSIZE, &lim);
    }
    execvp(path.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream o(out);
  for (std::string line; std::getline(o, line);) r.out.push_back(line);
  std::stringstream e;
  e << std::ifstream(err).rdbuf();
  r.err = e.str();
  return r;
}

// A built developer tool, such as "tamrivo-rpc".
inline ProgramRun runBuiltTool(const std::filesystem::path& workDir, const std::string& tool,
                               std::vector<std::string> args,
                               const std::vector<std::string>& input = {},
                               ProgramLimits limits = {}) {
  return runProgram(workDir, std::string(TAMRIVO_BUILD_DIR) + "/" + tool, std::move(args), input,
                    limits);
}

// One request line for tamrivo-rpc.
inline nlohmann::json call(const std::string& method,
                           nlohmann::json args = nlohmann::json::array()) {
  return {{"method", method}, {"args", std::move(args)}};
}

}  // namespace testsupport
