#pragma once
// The picture programs of the installation, run by the command interpreter:
//
//   C:\VEROX\PG2CUR.EXE PICTURE.PG2     the cursor converter (pg2cur.h)
//   C:\VEROX\PROGRAMS\SCREENS.EXE       the screenshot program (screens.h)

#include <string>

namespace verox {

class Comspec;
class DosFs;

void RegisterPictureCompanions(Comspec& comspec);

// "C:\VEROX\DATEN\USER\U<n>\" of the user logged in now. The programs are only given
// the machine, so they take the number from c:\verox\regis.sys, where the login leaves
// it; user 0 (the system without login) when the file is missing or holds no user.
std::string LoggedInUserFolder(const DosFs& fs);

}  // namespace verox
