// The master connectors of a board's two 40-pin GPIO headers, GPIO-0 and
// GPIO-1, which take a 40-pin card each or one 80-pin card across both.
//
//   const TSlotRun kGpio0[] = {{1, 10, "..."}, {13, 28, "..."}, {31, 40, "..."}};
//   const TSlotRun kGpio1[] = {...};
//   if (!GpioHeaderCardsFit(cards)) return false;   // before anything is added
//   ...groups...
//   AddGpioHeaderMasters(board, cards, kGpio0, kGpio1);
#pragma once

#include <cstddef>

#include "model/MainBoard.h"
#include "model/PinTable.h"

// The location runs of one header, positions 1 to 40.
struct TGpioHeader {
    const TSlotRun* Runs;
    size_t Count;
    template <size_t N>
    TGpioHeader(const TSlotRun (&runs)[N]) : Runs(runs), Count(N) {}
};

// True when the masters can be built from the two card ids: each is 0 or a
// card of the catalogue, and an 80-pin card on GPIO-0 has a card on GPIO-1
// as well (the form shows it on both headers).
bool GpioHeaderCardsFit(const u8 cards[2]);

// Adds the masters after the board's groups. When the GPIO-0 card is an
// 80-pin card: the one connector "GPIO_0_1" (slot id 18, 80 positions: GPIO-0's
// positions 1 to 40, then GPIO-1's), described "GPIO_0_1 connect to <card>".
// Otherwise "GPIO_0" (slot 16) and then "GPIO_1" (slot 17) for each header
// with a card, described "GPIO_<n> connect to <card>". Only the GPIO-0 card's
// type decides between the two. The cards must fit (GpioHeaderCardsFit).
void AddGpioHeaderMasters(TMainBoard* board, const u8 cards[2], const TGpioHeader& header0,
                          const TGpioHeader& header1);
