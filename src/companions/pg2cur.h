#pragma once
// The cursor converter C:\VEROX\PG2CUR.EXE PICTURE.PG2: makes the logged-in user's
// cursor.cur from the top-left 16 x 16 pixels of a PG2 picture (a smaller picture is
// padded with transparent pixels). A picture that cannot be read leaves cursor.cur as
// it was, says why on the text screen and ends with exit code 1.

#include <string>
#include <vector>

#include "screen/pg2.h"

namespace verox {

class Machine;

// cursor.cur: 16 rows of 16 colour bytes, the bottom row first, 16 where transparent,
// then two zero bytes.
std::string CursorFileBytes(const Pg2Picture& picture);

int RunPg2Cur(Machine& machine, const std::vector<std::string>& args);

}  // namespace verox
