/*
 * Builds the master connectors of a board's two GPIO headers from the two card ids and each
 * header's location runs. GpioHeaderCardsFit is the gate: AddGpioHeaderMasters asserts it and adds
 * nothing when it fails, so callers test it before adding anything.
 */
#include "model/GpioHeaders.h"

#include <vector>

#include "model/DaughterBoard.h"
#include "platform/Platform.h"

bool GpioHeaderCardsFit(const u8 cards[2]) {
    if (!TDaughterBoard::IsCardOrNone(cards[GPIO_0]) || !TDaughterBoard::IsCardOrNone(cards[GPIO_1])) return false;
    // An 80-pin card on GPIO-0 spans both headers, so an empty GPIO-1 makes the pair unfit.
    if (TDaughterBoard::ConnectorTypeOf(cards[GPIO_0]) == CONNECTOR_GPIO80 && cards[GPIO_1] == DAUGHTER_NONE)
        return false;
    return true;
}

void AddGpioHeaderMasters(TMainBoard* board, const u8 cards[2], const TGpioHeader& header0,
                          const TGpioHeader& header1) {
    QASSERT(GpioHeaderCardsFit(cards));
    if (!GpioHeaderCardsFit(cards)) return;

    if (TDaughterBoard::ConnectorTypeOf(cards[GPIO_0]) == CONNECTOR_GPIO80) {
        std::vector<TSlotRun> runs(header0.Runs, header0.Runs + header0.Count);
        // GPIO-1's runs are shifted by GPIO_PIN_NUM onto positions 41 to 80 of the combined
        // connector, so a GPIO-1 run 1..10 becomes 41..50.
        for (size_t r = 0; r < header1.Count; ++r) {
            TSlotRun run = header1.Runs[r];
            run.First += GPIO_PIN_NUM;
            run.Last += GPIO_PIN_NUM;
            runs.push_back(run);
        }
        const std::string card = TDaughterBoard::BoardName(cards[GPIO_0]);
        board->AddConnector(NewMasterConnector("GPIO_0_1", platform::Format("GPIO_0_1 connect to %s", card.c_str()),
                                               CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 2 * GPIO_PIN_NUM,
                                               runs.data(), runs.size()));
        // Returning here keeps the per-header connectors below from being added next to the
        // combined one.
        return;
    }

    const TGpioHeader* headers[2] = {&header0, &header1};
    for (int i = GPIO_0; i <= GPIO_1; ++i) {
        // A header without a card gets no connector, and GPIO_0 is always added before GPIO_1.
        if (cards[i] == DAUGHTER_NONE) continue;
        const std::string card = TDaughterBoard::BoardName(cards[i]);
        board->AddConnector(NewMasterConnector(platform::Format("GPIO_%d", i),
                                               platform::Format("GPIO_%d connect to %s", i, card.c_str()),
                                               CONNECTOR_GPIO40, MASTER_CONN_GPIO_0 + i, GPIO_PIN_NUM,
                                               headers[i]->Runs, headers[i]->Count));
    }
}
