#pragma once
// The DOS copy command inside the machine's drives:
//
//   copy [/switches] SOURCE [TARGET]
//
// SOURCE is a file, a folder (all its files) or a pattern with * and ? in its last
// name. TARGET is a folder (the files keep their names), a file, or missing (the root
// of C:). Several sources into one file are joined one after the other. An existing
// target is overwritten unless the answer to the overwrite question (the text of
// "echo TEXT|") begins with N. The messages, as DOS writes them (the copied names for a
// pattern, errors, "        1 Datei(en) kopiert"), are appended to `out`.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_fs.h"

namespace verox {

// Returns 0 when every file was copied, 1 otherwise.
int CopyCommand(const DosFs& fs, const std::vector<std::string>& args, std::string_view answer,
                std::string& out);

}  // namespace verox
