#pragma once
// The desktop a new user finds: a folder of sample scripts, the screenshot program and a
// welcome text in the user's MyFiles folder.

#include <string>
#include <string_view>
#include <vector>

#include "settings/icon_file.h"

namespace verox {

// The pictures the icons name, all in C:\VEROX\DATEN\ICONS.
inline constexpr const char* kFolderImage = "C:\\VEROX\\DATEN\\ICONS\\ORDNER.PG2";
inline constexpr const char* kScriptImage = "C:\\VEROX\\DATEN\\ICONS\\SCRIPT.PG2";
inline constexpr const char* kProgramImage = "C:\\VEROX\\DATEN\\ICONS\\PROGRAMM.PG2";
inline constexpr const char* kTextImage = "C:\\VEROX\\DATEN\\ICONS\\TEXT.PG2";

// The welcome text's name in MyFiles.
inline constexpr const char* kWelcomeFile = "LIESMICH.TXT";

// Icons 1, 2, ... of the user whose folder is `userFolder` ("C:\VEROX\DATEN\USER\U0\").
std::vector<IconFileRecord> StartingDesktop(std::string_view userFolder);

}  // namespace verox
