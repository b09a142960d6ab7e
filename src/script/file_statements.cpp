// open, fput, fget and filecopy. A task has three file channels; open binds a file name
// to one, and each fput or fget opens that file for one access. Paths are DOS paths and
// never leave the machine's drives (a bad one is the DOS layer's error 64).

#include "base/item_reader.h"
#include "platform/machine.h"
#include "script/command_run.h"
#include "script/operands.h"
#include "script/script_error.h"
#include "script/script_text.h"
#include "script/state_codec.h"
#include "script/statement_handlers.h"
#include "script/task_files.h"
#include "script/variables.h"

namespace verox {
namespace {

// Single precision counts bytes one by one up to 2^24; a position beyond is refused.
constexpr double kLargestPosition = 16777216.0;

// The channel digit after the first "#" at or after `from`; error 2 when there is none.
int Channel(const std::string& l, std::size_t from = 0) {
  const std::size_t hash = l.find('#', from);
  if (hash == std::string::npos || hash + 1 >= l.size()) throw ScriptFault{kErrParameterMissing};
  const char digit = l[hash + 1];
  if (digit < '1' || digit - '0' > kFileChannels) throw ScriptFault{kErrParameterMissing};
  return digit - '0';
}

// A number as written, or the value of a reference to a numeric variable.
std::string NumberOrReference(Step& step, const std::string& text) {
  if (text.empty() || text.front() != '%') return text;
  const int entry = FindVariable(step, text);
  if (entry == 0) throw ScriptFault{kErrVariableNotFound};
  if (!IsNumeric(step, entry)) throw ScriptFault{kErrIncompatibleTypes};
  return VariableValue(step, entry);
}

struct Access {
  std::string file;
  int64_t position = 0;
  std::vector<std::string> rest;  // the parts after the position, split at commas
};

// "#c, position, ..." split by hand: the channel's file and the position (from 1).
Access ParseAccess(Step& step, std::size_t parts) {
  const std::string& l = step.lower;
  const int channel = Channel(l);
  const std::size_t first = l.find(',', l.find('#'));
  if (first == std::string::npos) throw ScriptFault{kErrParameterMissing};
  std::vector<std::string> fields;
  std::size_t start = first + 1;
  for (std::size_t k = 0; k < parts; ++k) {
    const std::size_t comma = k + 1 < parts ? l.find(',', start) : std::string::npos;
    if (k + 1 < parts && comma == std::string::npos) throw ScriptFault{kErrParameterMissing};
    fields.push_back(
        step.statement.substr(start, comma == std::string::npos ? comma : comma - start));
    start = comma + 1;
  }
  // Judged from the number as written: single precision would take 16777217 for 16777216.
  const double position =
      DoubleNumberValue(NumberOrReference(step, TrimBlanks(AsciiLowerCase(fields[0]))));
  if (!(position >= 1)) throw ScriptFault{kErrBadFilePosition};
  if (position > kLargestPosition) throw ScriptFault{kErrBadFilePosition};
  Access access{step.task.fileChannels[channel], static_cast<int64_t>(position), {}};
  access.rest.assign(fields.begin() + 1, fields.end());
  return access;
}

}  // namespace

void RunOpen(Step& step, const Operands&) {
  const std::string& l = step.lower;
  std::string name;
  std::size_t end = 0;
  if (const std::size_t quote = l.find('"', 4); quote != std::string::npos) {
    end = l.find('"', quote + 1);
    if (end == std::string::npos) throw ScriptFault{kErrQuoteMissing};
    name = l.substr(quote + 1, end - quote - 1);
  } else if (const std::size_t mark = l.find('%', 4); mark != std::string::npos) {
    end = l.find('%', mark + 1);
    if (end == std::string::npos) throw ScriptFault{kErrQuoteMissing};
    const int entry = FindVariable(step, l.substr(mark + 1, end - mark - 1));
    if (entry == 0) throw ScriptFault{kErrVariableNotFound};
    name = VariableValue(step, entry);
  } else {
    throw ScriptFault{kErrQuoteMissing};
  }
  step.task.fileChannels[Channel(l, end)] = TrimBlanks(name);
}

void RunFput(Step& step, const Operands&) {
  const Access access = ParseAccess(step, 2);
  const std::string data = TrimBlanks(access.rest[0]);
  std::string bytes;
  if (!data.empty() && data.front() == '%') {
    const int entry = FindVariable(step, AsciiLowerCase(data));
    if (entry == 0) throw ScriptFault{kErrVariableNotFound};
    bytes = VariableValue(step, entry);
  } else {
    // A literal is written as it stands in the lower-case statement.
    bytes = AsciiLowerCase(data);
    if (!bytes.empty() && bytes.front() == '"') bytes.erase(0, 1);
    if (!bytes.empty() && bytes.back() == '"') bytes.pop_back();
  }
  DosFile file = step.shell.machine.fs().Open(access.file, OpenMode::Binary);
  file.Put(access.position, bytes);
  file.Close();
  step.shell.state.script.lines.Clear();
}

void RunFget(Step& step, const Operands&) {
  const Access access = ParseAccess(step, 3);
  const std::string target = TrimBlanks(AsciiLowerCase(access.rest[0]));
  const int entry = target.starts_with('%') ? FindVariable(step, target) : 0;
  if (!target.starts_with('%')) throw ScriptFault{kErrVariableMissing};
  if (entry == 0) throw ScriptFault{kErrVariableNotFound};
  const float length =
      NumberValue(NumberOrReference(step, TrimBlanks(AsciiLowerCase(access.rest[1]))));
  if (length > static_cast<float>(kMaxTextLength)) throw ScriptFault{kErrValueOutOfRange};
  // Only the bytes asked for are read, whatever the size of the file; a missing file is
  // made, as the binary opening makes it.
  const DosFs& fs = step.shell.machine.fs();
  if (!fs.Exists(access.file)) fs.Open(access.file, OpenMode::Binary).Close();
  const DosFile file = fs.Open(access.file, OpenMode::ReadBinary);
  const std::string bytes =
      length >= 1 ? file.Get(access.position, static_cast<std::size_t>(length)) : std::string();
  SetVariable(step, entry, bytes);
}

void RunFileCopy(Step& step, const Operands& o) {
  RunCommandLine(step.shell, "echo j|copy " + o[0].text + " " + o[1].text + " >" + kCopyOutputFile);
}

}  // namespace verox
