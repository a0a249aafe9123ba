#pragma once
// Shared helpers of the unit tests: a temporary folder with real files in it, and
// standard output sent into a file.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace litscan::testing {

// A fresh folder under /tmp, removed with everything in it when the object goes.
// Its path is short, so that names built on it fit the run's 32-character fields.
class temp_dir {
 public:
  temp_dir() {
    char templ[] = "/tmp/lsu-XXXXXX";
    if (mkdtemp(templ) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
  }
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;
  ~temp_dir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  // The folder's path, without a trailing "/".
  const std::string& path() const { return path_; }

  // The path of name inside the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Creates (or replaces) the file name holding exactly bytes; returns its path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string full = file(name);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + full);
    return full;
  }

 private:
  std::string path_;
};

// The bytes of a file, or an empty string when it cannot be read.
inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sends standard output (the console) into a file while the object lives.
class stdout_capture {
 public:
  explicit stdout_capture(const std::string& path) {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int target = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(target, STDOUT_FILENO);
    close(target);
  }
  stdout_capture(const stdout_capture&) = delete;
  stdout_capture& operator=(const stdout_capture&) = delete;
  ~stdout_capture() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

}  // namespace litscan::testing
