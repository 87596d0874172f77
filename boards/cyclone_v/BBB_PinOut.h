// Fixed pin-outs of the BeagleBone Black expansion header (rows P8 and P9, 46
// positions each) in the header modes that carry named signals.
#pragma once

#include <string>

#include "model/Enums.h"

// Header mode numbers.
enum : u8 {
    BBB_MODE_NONE = 0,
    BBB_MODE_DEFAULT = 1,  // GPIO0_D / GPIO1_D, named by the board's pin table
    BBB_MODE_WIFI_BLE = 2,
    BBB_MODE_7 = 10,
};

enum {
    BBB_HEADER_P8 = 0,
    BBB_HEADER_P9 = 1,
    BBB_PIN_NUM = 46,  // positions per header row
};

// One position of a header in one mode: an empty name when the position
// carries no signal.
struct BbbPinOutEntry {
    char Name[32];
    i32 Direction;   // PIN_DIRECTION
    i32 IoStandard;  // IO_STANDARD
};

// The signal at a position (1 to BBB_PIN_NUM) of header P8 (0) or P9 (1) in
// mode BBB_MODE_WIFI_BLE or BBB_MODE_7: true with the three out-parameters
// filled (the name may be empty). Any other mode gives false and leaves them
// as they were; asking for BBB_MODE_DEFAULT, another header or a position
// outside the row is a caller's fault (asserted) and gives false as well.
bool BBB_PinOut(u8 Mode, u8 HeaderIndex, int PinIndex, std::string& Name, int& Direction, int& IoStandard);
