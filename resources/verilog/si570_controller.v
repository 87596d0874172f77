// si570_controller
//
// Programs an Si570 programmable oscillator over I2C to the frequency chosen
// by iFREQ_MODE: 0 100 MHz, 1 125 MHz, 2 156.25 MHz, 3 250 MHz, 4 312.5 MHz,
// 5 322.265625 MHz, 6 644.53125 MHz, 7 100 MHz. It does so once after reset
// (START_DELAY cycles after iRST_n goes high, time for the oscillator to
// power up) and again on every rising edge of iStart (debounced; iStart may
// be left unconnected). Built from clock_divider (I2C bit timing),
// initial_config (the start after reset), i2c_reg_controller (the register
// sequence and the computation, with an edge_detector on iStart) and
// i2c_bus_controller (the I2C master).
//
// Assumed: the device answers at I2C address 0x55, keeps its frequency
// registers at 7 to 12 (the 20 ppm and 50 ppm devices; REG_BASE 13 for the
// 7 ppm ones), starts up at 100 MHz (STARTUP_FOUT) and has the nominal
// 114.285 MHz crystal, whose exact frequency varies from device to device.
//
// Sequence, the datasheet's for a large frequency change:
//  1. write 135 = 0x01 (RECALL), read 135 until the RECALL bit is clear:
//     registers 7..12 hold the factory start-up setting again, even when
//     the device was programmed before;
//  2. read registers 7..12: HS_DIV0, N1_0 and RFREQ0 of the start-up
//     frequency; compute the new RFREQ;
//  3. write 137 = 0x10 (freeze the DCO), write registers 7..12 with the new
//     HS_DIV, N1 and RFREQ, write 137 = 0x00 (unfreeze the DCO), write
//     135 = 0x40 (NewFreq).
//
// Values, from the datasheet's formulas: fout = fXTAL * RFREQ / (HS_DIV *
// N1); fDCO = fXTAL * RFREQ must lie between 4850 and 5670 MHz; HS_DIV is
// one of 4, 5, 6, 7, 9, 11 and N1 is 1 or even, up to 128; RFREQ has 10
// integer and 28 fraction bits. HS_DIV and N1 follow the datasheet's rule:
// the largest HS_DIV, then the smallest N1, that put fDCO into range. The
// factory RFREQ0 is fitted to the device's own crystal, so the controller
// takes the crystal from it, fXTAL = 100 MHz * HS_DIV0 * N1_0 / RFREQ0,
// and writes
//     RFREQ = round(RFREQ0 * fDCO / (100 MHz * HS_DIV0 * N1_0)),
// fDCO = fout * HS_DIV * N1 (computed in whole units of 1/64 MHz, with a
// shift-and-add multiplier and a restoring divider). With the nominal
// crystal that is RFREQ = fDCO / 114.285 MHz * 2^28:
//
// iFREQ_MODE  fout (MHz)   HS_DIV  N1  fDCO (MHz)  RFREQ (nominal crystal)
//   0, 7      100          9       6   5400        0x2F40135A9 (47.2503)
//   1         125          11      4   5500        0x302013B65 (48.1253)
//   2         156.25       9       4   5625        0x313814290 (49.2191)
//   3         250          11      2   5500        0x302013B65 (48.1253)
//   4         312.5        9       2   5625        0x313814290 (49.2191)
//   5         322.265625   4       4   5156.25     0x2D1E127AF (45.1175)
//   6         644.53125    4       2   5156.25     0x2D1E127AF (45.1175)
//
// Registers: 7 = {HS_DIV - 4 (3 bits), (N1 - 1)[6:2]}, 8 = {(N1 - 1)[1:0],
// RFREQ[37:32]}, 9..12 = RFREQ[31:0], high byte first. A start-up setting
// whose fDCO at 100 MHz would lie outside the DCO range (a wrong start-up
// assumption or a bad read) is not used: nothing is written then.
//
// oController_Ready is high while no programming runs;
// oSI570_ONE_CLK_CONFIG_DONE is high once the oscillator has been set and
// stays high until the next start (it stays low when the device did not
// answer or its start-up setting was refused). oREAD_Data is the last byte
// read from the device. iCLK is 50 MHz; I2C_CLK then runs at 99.2 kHz.
// I2C_DATA is open drain and needs the board's pull-up.
module si570_controller #(
    parameter        I2C_HALF_PERIOD = 63,        // iCLK cycles per half period of the quarter-bit clock
    parameter        START_DELAY     = 1000000,   // 20 ms at 50 MHz
    parameter        DEBOUNCE        = 50000,     // iStart debounce, 1 ms at 50 MHz
    parameter [6:0]  SLAVE_ADDR      = 7'h55,
    parameter [7:0]  REG_BASE        = 8'd7,
    parameter [15:0] STARTUP_FOUT    = 16'd6400   // 1/64 MHz units: 100 MHz
) (
    input        iCLK,
    input        iRST_n,
    input        iStart,
    input  [2:0] iFREQ_MODE,
    output       oController_Ready,
    output       I2C_CLK,
    inout        I2C_DATA,
    output [7:0] oREAD_Data,
    output       oSI570_ONE_CLK_CONFIG_DONE
);

    wire       wI2cClk;
    wire       wInitialStart;

    wire [6:0] wSlaveAddr;
    wire [7:0] wRegAddr;
    wire [7:0] wData;
    wire       wWrite;
    wire       wSeqRead;
    wire [3:0] wReadLength;
    wire       wBusStart;
    wire [3:0] wBusState;
    wire       wBusDone;
    wire       wBusAckError;
    wire [7:0] wReadData;
    wire       wReadDataReady;

    // Status of the parts that this module does not pass on.
    /* verilator lint_off UNUSEDSIGNAL */
    wire        wBusBusy;
    wire        wError;
    wire [2:0]  wHsDiv;
    wire [6:0]  wN1;
    wire [37:0] wRfreq;
    /* verilator lint_on UNUSEDSIGNAL */

    clock_divider #(.HALF_PERIOD(I2C_HALF_PERIOD)) u_clock_divider (
        .iCLK    (iCLK),
        .iRST_n  (iRST_n),
        .oCLK_OUT(wI2cClk)
    );

    initial_config #(.DELAY(START_DELAY)) u_initial_config (
        .iCLK           (iCLK),
        .iRST_n         (iRST_n),
        .iINITIAL_ENABLE(1'b1),
        .oINITIAL_START (wInitialStart)
    );

    i2c_reg_controller #(
        .SLAVE_ADDR  (SLAVE_ADDR),
        .REG_BASE    (REG_BASE),
        .STARTUP_FOUT(STARTUP_FOUT),
        .DEBOUNCE    (DEBOUNCE)
    ) u_i2c_reg_controller (
        .iCLK            (iCLK),
        .iRST_n          (iRST_n),
        .iENABLE         (iStart),
        .iINITIAL_START  (wInitialStart),
        .iFREQ_MODE      (iFREQ_MODE),
        .iBUS_STATE      (wBusState),
        .iBUS_DONE       (wBusDone),
        .iBUS_ACK_ERROR  (wBusAckError),
        .iREAD_DATA      (wReadData),
        .iREAD_DATA_READY(wReadDataReady),
        .oSLAVE_ADDR     (wSlaveAddr),
        .oREG_ADDR       (wRegAddr),
        .oDATA           (wData),
        .oWRITE          (wWrite),
        .oSEQ_READ       (wSeqRead),
        .oREAD_LENGTH    (wReadLength),
        .oSTART          (wBusStart),
        .oREADY          (oController_Ready),
        .oDONE           (oSI570_ONE_CLK_CONFIG_DONE),
        .oERROR          (wError),
        .oHS_DIV         (wHsDiv),
        .oN1             (wN1),
        .oRFREQ          (wRfreq)
    );

    i2c_bus_controller u_i2c_bus_controller (
        .iCLK            (iCLK),
        .iRST_n          (iRST_n),
        .iI2C_CLK        (wI2cClk),
        .iSTART          (wBusStart),
        .iSLAVE_ADDR     (wSlaveAddr),
        .iWORD_ADDR      (wRegAddr),
        .iSEQ_READ       (wSeqRead),
        .iREAD_LENGTH    (wReadLength),
        .iWRITE_DATA     (wData),
        .iWRITE_CMD      (wWrite),
        .I2C_CLK         (I2C_CLK),
        .I2C_DATA        (I2C_DATA),
        .oSYSTEM_STATE   (wBusState),
        .oDONE           (wBusDone),
        .oACK_ERROR      (wBusAckError),
        .oBUSY           (wBusBusy),
        .oREAD_DATA      (wReadData),
        .oREAD_DATA_READY(wReadDataReady)
    );

    // The last byte read from the device.
    reg [7:0] rLastRead;
    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n)             rLastRead <= 8'd0;
        else if (wReadDataReady) rLastRead <= wReadData;
    end
    assign oREAD_Data = rLastRead;

endmodule
