#pragma once
// The two small files through which the shell and the login program talk.
//
//   c:\verox\daten\system\user.sys   the login switch: the login program runs at start-up
//                                    when byte 1 equals byte 3 (written by the
//                                    installation, never by the shell)
//   c:\verox\regis.sys               the login result: one integer line. The shell writes
//                                    -1 (or 0 without login), the login program the number
//                                    of the user who logged in

#include <string_view>

namespace verox {

inline constexpr std::string_view kLoginSwitchFile = "c:\\verox\\daten\\system\\user.sys";
inline constexpr std::string_view kLoginResultFile = "c:\\verox\\regis.sys";

}  // namespace verox
