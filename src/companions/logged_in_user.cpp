/*
 * Turns the first number of the login result into a user folder.
 */
#include "companions/logged_in_user.h"

#include "base/rounding.h"
#include "base/runtime_error.h"
#include "core/shared_state.h"
#include "platform/dos_fs.h"
#include "settings/login_exchange.h"

namespace verox {

std::string LoggedInUserFolder(const DosFs& fs) {
  int user = 0;
  try {
    // Negative numbers become 0; a failed read or an overflow throws before the assignment, which
    // leaves 0 too.
    user = std::max(0, Nearest(fs.Open(kLoginResultFile, OpenMode::Input).ReadNumber()));
  } catch (const RuntimeError&) {
  }
  return UserFolder(user);
}

}  // namespace verox
