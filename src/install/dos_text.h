#pragma once
// Text files as DOS keeps them: code page 437, CR LF line ends.

#include <string>
#include <string_view>

namespace verox {

// UTF-8 text with LF or CR LF line ends, in code page 437 with CR LF.
std::string DosText(std::string_view utf8);

}  // namespace verox
