/*
 * Runs the verox program with the fault shim preloaded and turns the shim's log into a ShimRun.
 * The same code copies roots, collects the users' files and tries the next start, so a caller can
 * compare a root before and after an interrupted run. The script and the log lie directly in the
 * root, outside any drive directory, so they do not count as users' files.
 */
#include "crash/crash_runs.h"

#include <fstream>
#include <sstream>

#include "base/runtime_error.h"
#include "platform/dos_fs.h"
#include "support/verox_run.h"

namespace verox::testing {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are. A file that cannot be opened reads as empty, so a
// missing log simply gives no records.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// "C/VEROX/X" as the DOS path C:\VEROX\X.
std::string DosPathOf(const std::string& relative) {
  std::string dos = relative.substr(0, 1) + ":";
  for (std::size_t i = 1; i < relative.size(); ++i) dos += relative[i] == '/' ? '\\' : relative[i];
  return dos;
}

// The path a run logged, relative to its root; empty for one outside it.
std::string Relative(const std::string& path, const fs::path& root) {
  // The canonical form resolves symbolic links, so a logged path matches only when it is spelled
  // the same way. The closing slash keeps a root "/t/a" from matching "/t/ab/x".
  const std::string prefix = fs::canonical(root).string() + "/";
  return path.starts_with(prefix) ? path.substr(prefix.size()) : std::string();
}

}  // namespace

bool IsUsersFile(const std::string& relative) {
  // "C/VEROX/X" passes, while a name such as "shim.log" has no slash in second place and is
  // rejected.
  if (relative.size() < 2 || relative[1] != '/') return false;  // below a drive only
  for (const fs::path& name : fs::path(relative)) {
    if (name.string().starts_with('.')) return false;  // temporaries, the DOSBox view
  }
  try {
    return DosFs::DurabilityOf(DosPathOf(relative)) == Durability::Atomic;
  } catch (const RuntimeError&) {
    return false;  // no DOS name
  }
}

Files UsersFiles(const fs::path& root) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = entry.path().lexically_relative(root).string();
    if (IsUsersFile(relative)) files[relative] = Bytes(entry.path());
  }
  return files;
}

void CopyRoot(const TempRoot& from, const TempRoot& to) {
  // The copy options do not allow overwriting, so a C tree already in the target would make the
  // copy fail.
  fs::remove_all(to.path() / "C");
  fs::copy(from.path(), to.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

ShimRun PlayWithShim(const TempRoot& root, const std::string& name,
                     const std::vector<std::string>& shim,
                     const std::vector<std::string>& dropped) {
  const fs::path script = root.path() / (name + ".txt");
  {
    std::ifstream in(fs::path(VEROX_SOURCE_DIR) / "tests" / "inputs" / (name + ".txt"));
    std::ofstream out(script);
    for (std::string line; std::getline(in, line);) {
      bool keep = true;
      for (const std::string& start : dropped) keep = keep && !line.starts_with(start);
      if (keep) out << line << '\n';
    }
  }
  const fs::path log = root.path() / "shim.log";
  std::vector<std::string> environment = {std::string("LD_PRELOAD=") + VEROX_FAULT_SHIM,
                                          "VEROX_SHIM_LOG=" + log.string()};
  // The caller's settings follow the two fixed ones, and the run gets them all through its
  // environment.
  environment.insert(environment.end(), shim.begin(), shim.end());
  const VeroxRun run =
      RunVerox({"--headless", "--root", root.path().string(), "--input", script.string()}, {}, {},
               environment);
  ShimRun result{run.status, run.err, 0, {}, {}, 0};
  // "change K WHAT PATH", "fail WHAT PATH", and "version PATH SIZE" followed by the bytes.
  const std::string text = Bytes(log);
  // Both helper files go again, so the root keeps only what the run itself left and can be played
  // on once more.
  fs::remove(log);
  fs::remove(script);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    if (line.starts_with("change ")) {
      ++result.changes;
      // In "change 12 rename /r/C/X" the search from position 7 finds the space after 12, and the
      // next one finds the space before the path.
      const std::size_t what = line.find(' ', 7);
      const std::size_t path = line.find(' ', what + 1);
      // An entry is added even for a path outside the root, so changed[k - 1] stays the path of
      // operation k.
      result.changed.push_back(
          path == std::string::npos ? "" : Relative(line.substr(path + 1), root.path()));
    } else if (line.starts_with("fail ")) {
      ++result.failures;
    } else if (line.starts_with("version ")) {
      // The size follows the last space, so a path may itself contain spaces.
      const std::size_t space = line.rfind(' ');
      const std::size_t size = std::stoul(line.substr(space + 1));
      const std::string relative = Relative(line.substr(8, space - 8), root.path());
      result.versions[relative].insert(text.substr(at, size));
      // The bytes are skipped by count, plus the line feed after them. They may hold line feeds or
      // text like "change ", which would otherwise be read as records.
      at += size + 1;
    }
  }
  return result;
}

bool ReachesTheDesktop(const TempRoot& root, std::string& errors) {
  const fs::path script = root.path() / "next-start.txt";
  // The first Enter confirms the name and the second an empty password, so the guest account must
  // still have none.
  std::ofstream(script) << "type gast\nkey Enter\nkey Enter\ncycles 30\nexpect-mode desktop\n";
  const VeroxRun run =
      RunVerox({"--headless", "--root", root.path().string(), "--input", script.string()});
  fs::remove(script);
  errors = run.err;
  return run.status == 0;
}

}  // namespace verox::testing
