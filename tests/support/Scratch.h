// A fresh, empty folder for one test, below the current folder; removed again afterwards.
#pragma once
#include <string>

class Scratch {
 public:
  // name should be unique among the tests of one executable.
  explicit Scratch(const std::string& name);
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // The folder (cp1253, Windows form, no trailing separator), and a path inside it.
  const std::string& Dir() const { return dir_; }
  std::string Path(const std::string& relative) const { return dir_ + "\\" + relative; }

 private:
  std::string dir_;
};

// The whole content of a file, or of a file written with the given bytes.
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);
