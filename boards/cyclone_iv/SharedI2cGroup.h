// The I2C bus that a board's audio codec and TV decoders share is one pin
// group whose name tells who uses it: "I2C for " followed by "Audio" when the
// audio group is ticked, "and " when a decoder is ticked as well, then the
// decoders' text. The pieces stand as they are, with nothing between them
// ("I2C for Audioand Tv-Decode").
#pragma once

#include <string>

// decoders: the text of the ticked decoders, or null when none is ticked.
inline std::string SharedI2cGroupName(bool audio, const char* decoders) {
    std::string name = "I2C for ";
    if (audio) name += "Audio";
    if (decoders != nullptr) {
        if (audio) name += "and ";
        name += decoders;
    }
    return name;
}
