#pragma once
// The companion programs of the installation, run by the command interpreter under their
// DOS paths. They are part of verox; in the installation each has a small marker file
// under its path, so that the interpreter finds it like any program file. The shell
// compares the login program's file with its marker before it hands the login over.

#include <string_view>
#include <vector>

namespace verox {

class Comspec;

inline constexpr std::string_view kLoginProgram = "C:\\VEROX\\LOGIN.EXE";
inline constexpr std::string_view kDecodeProgram = "C:\\VEROX\\PROGRAMS\\DECODE";
inline constexpr std::string_view kCursorConverter = "C:\\VEROX\\PG2CUR.EXE";
inline constexpr std::string_view kScreenshotProgram = "C:\\VEROX\\PROGRAMS\\SCREENS.EXE";

struct CompanionFile {
  std::string_view dosPath;
  std::string_view marker;  // the file's exact bytes
};

const std::vector<CompanionFile>& CompanionFiles();

// The marker bytes of the program at `dosPath` (one of CompanionFiles).
std::string_view CompanionMarker(std::string_view dosPath);

void RegisterCompanions(Comspec& comspec);

}  // namespace verox
