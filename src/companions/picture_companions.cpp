/*
 * Ties the paths of the picture programs to their procedures and finds the user folder they write
 * to.
 */
#include "companions/picture_companions.h"

#include "companions/pg2cur.h"
#include "companions/screens.h"
#include "core/rounding.h"
#include "core/runtime_error.h"
#include "platform/comspec.h"
#include "platform/dos_fs.h"

namespace verox {

void RegisterPictureCompanions(Comspec& comspec) {
  comspec.Register("C:\\VEROX\\PG2CUR.EXE", RunPg2Cur);
  comspec.Register("C:\\VEROX\\PROGRAMS\\SCREENS.EXE", RunScreens);
}

std::string LoggedInUserFolder(const DosFs& fs) {
  int user = 0;
  try {
    // A negative number, such as -1, gives U0, and a RuntimeError here leaves the 0 set above.
    user = std::max(0, Nearest(fs.Open("c:\\verox\\regis.sys", OpenMode::Input).ReadNumber()));
  } catch (const RuntimeError&) {
  }
  return "C:\\VEROX\\DATEN\\USER\\U" + std::to_string(user) + "\\";
}

}  // namespace verox
