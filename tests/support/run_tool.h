/*
 * Runs a program from TAMRIVO_BUILD_DIR through the shell, with its three standard streams tied to
 * files in workDir, then reads the two output files back into a ToolRun. The files have fixed
 * names, so runs that overlap need separate folders.
 */
#pragma once

// Runs one of the built developer tools with lines on its standard input.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

struct ToolRun {
  int exitCode = -1;
  std::vector<std::string> out;  // standard output, by line
  std::string err;
};

inline ToolRun runTool(const std::filesystem::path& workDir, const std::string& tool,
                       const std::string& args, const std::vector<std::string>& input) {
  auto in = workDir / "stdin.txt", out = workDir / "stdout.txt", err = workDir / "stderr.txt";
  {
    // The inner scope closes the file, so the lines are flushed before the program opens it.
    std::ofstream f(in);
    for (const auto& l : input) f << l << '\n';
  }
  // args goes in unquoted and is split by the shell, unlike the three stream paths.
  std::string cmd = std::string(TAMRIVO_BUILD_DIR) + "/" + tool + " " + args + " < '" +
                    in.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
  ToolRun r;
  int status = std::system(cmd.c_str());
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream o(out);
  for (std::string line; std::getline(o, line);) r.out.push_back(line);
  std::stringstream e;
  e << std::ifstream(err).rdbuf();
  r.err = e.str();
  return r;
}

inline nlohmann::json call(const std::string& method, nlohmann::json args = nlohmann::json::array()) {
  return {{"method", method}, {"args", std::move(args)}};
}

}  // namespace testsupport
