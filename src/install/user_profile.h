#pragma once
// The files of a user's folder C:\VEROX\DATEN\USER\U<n>: configuration, icons, quick
// start list, icon menu, autorun list, cursor and the MyFiles folder.

#include <filesystem>

namespace verox {

// Lays down the profile of user `user` in `folder` (the host folder of U<n>). Files that
// exist are the user's and stay as they are; the icon files are written only together
// with a new dims.num, since the count and the icons belong together.
void InstallUserProfile(const std::filesystem::path& folder, int user);

}  // namespace verox
