#pragma once
// Which user a companion program works for. The programs are only given the machine,
// so they take the number from c:\verox\regis.sys, where the login leaves it; user 0
// (the system without login) when the file is missing or holds no user.

#include <string>

namespace verox {

class DosFs;

// The folder of the user logged in now, "c:\verox\daten\user\u<n>\".
std::string LoggedInUserFolder(const DosFs& fs);

}  // namespace verox
