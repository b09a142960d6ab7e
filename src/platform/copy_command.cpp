/*
 * Copies files between DOS paths and collects the messages in a string instead of printing them.
 * CopyCommand sorts out the arguments, lets Sources expand the first name into a list, and then
 * either copies file by file or joins the contents in memory for a single target. Errors thrown by
 * the file system are caught there and turned into a message, a count and the result 1.
 */
#include "platform/copy_command.h"

#include <cstdio>

#include "base/runtime_error.h"
#include "platform/dos_messages.h"
#include "platform/dos_names.h"

namespace verox {
namespace {

struct Source {
  std::string dosPath;
  std::string name;  // the name a copy in a folder gets
};

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// The length of the folder part of a DOS path: up to its last separator, or its drive.
std::size_t FolderLength(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) return slash + 1;
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

bool HasWildcard(std::string_view name) {
  return name.find_first_of("*?") != std::string::npos;
}

// The files that SOURCE names, in folder order; empty when there are none.
std::vector<Source> Sources(const DosFs& fs, const std::string& source, bool& several) {
  std::string folder = source.substr(0, FolderLength(source));
  std::string pattern = source.substr(folder.size());
  several = HasWildcard(pattern);
  if (!several && fs.IsFolder(source)) {
    folder = JoinDosPath(source, "");
    pattern = "*.*";
    several = true;
  }
  if (!several) {
    if (!fs.Exists(source)) return {};
    return {{source, pattern}};
  }
  // A bare pattern such as *.TXT is looked up in the root of C:.
  if (folder.empty()) folder = "C:\\";
  std::vector<Source> sources;
  for (const DosFs::Entry& entry : fs.List(folder)) {
    // 0x10 is the DOS folder attribute; subfolders are left out.
    if ((entry.attributes & 0x10) == 0 && MatchesPattern(pattern, entry.name)) {
      sources.push_back({JoinDosPath(folder, entry.name), entry.name});
    }
  }
  return sources;
}

bool SameFile(const DosFs& fs, const std::string& a, const std::string& b) {
  std::error_code ec;
  const auto hostA = fs.HostPath(a);
  const auto hostB = fs.HostPath(b);
  // The second test catches two paths that lead to one host file, such as a link. If the target
  // does not exist yet, it gives false through `ec` instead of throwing.
  return hostA == hostB || std::filesystem::equivalent(hostA, hostB, ec);
}

std::string CopiedLine(int count) {
  char line[64];
  std::snprintf(line, sizeof line, "%9d ", count);
  return DosMessage(std::string(line) + "Datei(en) kopiert");
}

}  // namespace

int CopyCommand(const DosFs& fs, const std::vector<std::string>& args, std::string_view answer,
                std::string& out) {
  std::vector<std::string> names;
  for (const std::string& arg : args) {
    // Switches are dropped wherever they stand, so a path beginning with "/" is not taken as a
    // name.
    if (!arg.starts_with('/')) names.push_back(arg);
  }
  if (names.empty()) {
    out += DosMessage("Erforderlicher Parameter fehlt");
    return 1;
  }
  if (names.size() > 2) {
    out += DosMessage("Zu viele Parameter", names[2]);
    return 1;
  }
  const std::string target = names.size() == 2 ? names[1] : "C:\\";
  const bool overwrite = answer.empty() || (answer.front() != 'n' && answer.front() != 'N');
  int copied = 0;
  // Kept in step with the path being worked on, so that the catch below names the right file. Any
  // new file access in the block should set it first.
  std::string failedName = names[0];
  try {
    bool several = false;
    const std::vector<Source> sources = Sources(fs, names[0], several);
    if (sources.empty()) {
      out += DosErrorMessage(kErrFileNotFound, names[0]);
      out += CopiedLine(0);
      return 1;
    }
    failedName = target;
    const bool intoFolder = fs.IsFolder(target);
    // The target is no folder and has no file name at its end, as in "D:" or "C:\NONE\". An empty
    // target satisfies the first test (0 == 0), so back() is not called on it.
    if (!intoFolder && (FolderLength(target) == target.size() || IsSeparator(target.back()))) {
      out += DosMessage("Ungültiges Verzeichnis");
      out += CopiedLine(0);
      return 1;
    }
    std::string joined;
    for (const Source& source : sources) {
      const std::string to = intoFolder ? JoinDosPath(target, source.name) : target;
      failedName = to;
      if (SameFile(fs, source.dosPath, to)) {
        out += DosMessage("Datei kann nicht auf sich selbst kopiert werden");
        out += CopiedLine(copied);
        return 1;
      }
      if (several) out += source.dosPath + "\r\n";
      failedName = source.dosPath;
      if (!intoFolder && several) {
        // Only gathered here and written after the loop, so a source that cannot be read leaves
        // the target unwritten.
        joined += fs.ReadAll(source.dosPath);
      } else if (overwrite || !fs.Exists(to)) {
        const DosFile from = fs.Open(source.dosPath, OpenMode::ReadBinary);
        failedName = to;
        fs.Copy(from, to);
        ++copied;
      }
      failedName = to;
    }
    if (!intoFolder && several && (overwrite || !fs.Exists(target))) {
      fs.WriteAll(target, joined);
      // Three files joined into one target are reported as 1.
      copied = 1;
    }
  } catch (const RuntimeError& error) {
    out += DosErrorMessage(error.number(), failedName);
    out += CopiedLine(copied);
    return 1;
  }
  out += CopiedLine(copied);
  return 0;
}

}  // namespace verox
