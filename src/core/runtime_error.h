#pragma once
// The run-time errors of the shell. Every failed operation that the shell reports in its
// system error dialog throws a RuntimeError with the number the dialog explains.

#include <stdexcept>
#include <string>

namespace verox {

enum ErrorNumber : int {
  kErrOverflow = 6,
  kErrIndexOutOfRange = 9,
  kErrDivisionByZero = 11,
  kErrFileNotFound = 53,
  kErrFileAlreadyExists = 58,
  kErrReadPastEnd = 62,
  kErrBadFileName = 64,
  kErrPermissionDenied = 70,
};

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, const std::string& detail = {})
      : std::runtime_error("run-time error " + std::to_string(number) +
                           (detail.empty() ? "" : ": " + detail)),
        number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Ends the program: thrown by the paths that end it (Ctrl+V, a cancelled login, the end
// of a headless input script) and caught once, at the top of the program.
struct ProgramEnd {
  int status = 0;
  std::string message;  // for the host's error output; empty for a normal end
};

}  // namespace verox
