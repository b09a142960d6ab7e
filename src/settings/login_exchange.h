#pragma once
// The two small files through which the shell and the login program talk.
//
//   c:\verox\daten\system\user.sys   the login switch: the login program runs at start-up
//                                    when byte 1 equals byte 3 (written by the
//                                    installation, never by the shell)
//   c:\verox\regis.sys               the login result: one integer line. The shell writes
//                                    -1 (or 0 without login), the login program the number
//                                    of the user who logged in. When no one logged in, the
//                                    login program may add a second line with what the
//                                    person asked for instead: a terminal 1 to 4 (F1 to
//                                    F4), or 0, the end of the program (Ctrl+V). Without
//                                    it the login was given up (Esc): the shell goes back
//                                    to a terminal that has a user, or ends when none has

#include <string_view>

namespace verox {

inline constexpr std::string_view kLoginSwitchFile = "c:\\verox\\daten\\system\\user.sys";
inline constexpr std::string_view kLoginResultFile = "c:\\verox\\regis.sys";

// The user number of the login result when no one logged in.
inline constexpr int kNoUser = -1;
// The second line's request to end the program.
inline constexpr int kLoginEndsProgram = 0;

}  // namespace verox
