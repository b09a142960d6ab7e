#pragma once
// The run-time errors of the program. Every failed operation that the shell reports in its
// system error dialog throws a RuntimeError with the number the dialog explains; this is
// the one table of the numbers any part of the program raises.

#include <stdexcept>
#include <string>

namespace verox {

enum ErrorNumber : int {
  kErrIllegalFunctionCall = 5,  // a machine-code routine byte above FFh
  kErrOverflow = 6,
  kErrOutOfMemory = 7,  // a file too large to read, or memory that could not be had
  kErrIndexOutOfRange = 9,
  kErrDivisionByZero = 11,
  kErrBadFileNumber = 52,  // a file used after it was closed
  kErrFileNotFound = 53,
  kErrBadFileMode = 54,  // reading a file opened for writing, and the like
  kErrDeviceIo = 57,  // the disk failed to read or write
  kErrFileAlreadyExists = 58,
  kErrDiskFull = 61,
  kErrReadPastEnd = 62,
  kErrBadRecordNumber = 63,  // a file position below 1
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

}  // namespace verox
