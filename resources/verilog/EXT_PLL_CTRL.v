// ext_pll_ctrl
//
// Sets the three programmable clocks of the board through its configuration
// device. A rising edge of conf_wr takes the 4-bit codes clk1_set_wr,
// clk2_set_wr and clk3_set_wr and sends them to the device in a write frame;
// a rising edge of conf_rd asks the device for its three codes in a read
// frame and shows the answer on clk1_set_rd, clk2_set_rd and clk3_set_rd.
// conf_ready is high while no frame is waiting or being sent; a request that
// comes during a frame is kept and served after it (a write before a read).
// Every register starts at 0, so the controller also works with rstn tied
// high. The codes are the board's external-PLL codes: 0 leaves a clock
// unchanged, 1 disables it, 2 to 12 select 62.5, 75, 100, 125, 150, 156.25,
// 187.5, 200, 250, 312.5 and 625 MHz.
//
// THE FRAME IS THIS CONTROLLER'S OWN DEFINITION: the protocol of the board's
// configuration device is not published, so the device must be programmed to
// accept the frame below; a device that expects another frame ignores it and
// keeps its clocks as they are.
//
// Two-wire frame (max_sclk driven by this controller, max_sdat open drain
// with a pull-up; CLK_DIV cycles of osc_50 per quarter bit, 125 by default,
// which gives a 100 kHz max_sclk from 50 MHz):
//   idle:  max_sclk high, max_sdat released (high)
//   START: max_sdat falls while max_sclk is high
//   16 bits, most significant first; each bit: max_sclk low, data changes,
//          max_sclk high (the receiver samples at this rising edge),
//          max_sclk high for another quarter, max_sclk low
//          bits 15..12 command: 4'b1010 write, 4'b0101 read
//          write: bits 11..0 = clk1_set_wr, clk2_set_wr, clk3_set_wr,
//                 sent by the controller
//          read:  bits 11..0 = clk1, clk2, clk3 codes, sent by the device,
//                 which changes max_sdat only while max_sclk is low; the
//                 controller releases max_sdat for these bits
//   STOP:  max_sdat low while max_sclk is low, max_sclk rises, then
//          max_sdat rises while max_sclk is high
// A device that does not answer a read leaves max_sdat high, so the
// read-back codes are then 4'hF.
//
// The program exports this module under the file names EXT_PLL_CTRL.v and
// Hollent_EXT_PLL_CTRL.v, which the generated projects expect, hence the
// lint waiver for a file name that differs from the module name.
/* verilator lint_off DECLFILENAME */
module ext_pll_ctrl #(
/* verilator lint_on DECLFILENAME */
    parameter CLK_DIV = 125     // osc_50 cycles per quarter bit, 1 to 65535
) (
    input        osc_50,
    input        rstn,
    input  [3:0] clk1_set_wr,
    output [3:0] clk1_set_rd,
    input  [3:0] clk2_set_wr,
    output [3:0] clk2_set_rd,
    input  [3:0] clk3_set_wr,
    output [3:0] clk3_set_rd,
    input        conf_wr,
    input        conf_rd,
    output       conf_ready,
    output       max_sclk,
    inout        max_sdat
);

    localparam [15:0] LAST = CLK_DIV - 1;
    localparam [3:0]  CMD_WRITE = 4'b1010;
    localparam [3:0]  CMD_READ  = 4'b0101;

    localparam [1:0] S_IDLE = 2'd0, S_START = 2'd1, S_BITS = 2'd2, S_STOP = 2'd3;

    reg [1:0]  rState;
    reg [1:0]  rPhase;
    reg [3:0]  rBit;         // bit being sent, 15 down to 0
    reg [15:0] rShift;
    reg        rReading;     // the current frame is a read
    reg        rSclLow;      // 1 drives max_sclk low
    reg        rSdaLow;      // 1 pulls max_sdat low
    reg [15:0] rDiv;
    reg        rWrQ;
    reg        rRdQ;
    reg        rPendWr;
    reg        rPendRd;
    reg [11:0] rCodes;       // codes taken at the last rising conf_wr
    reg [11:0] rReadBack;
    reg [1:0]  rSdaSync;

    wire wStep = (rDiv == LAST);
    wire wSda  = ~rSdaSync[1];   // stored inverted so that 0 is the released level
    // A frame starts at a quarter-bit step in the idle state.
    wire wTakeWr = (rState == S_IDLE) && wStep && rPendWr;
    wire wTakeRd = (rState == S_IDLE) && wStep && !rPendWr && rPendRd;

    always @(posedge osc_50 or negedge rstn) begin
        if (!rstn) begin
            rState    <= S_IDLE;
            rPhase    <= 2'd0;
            rBit      <= 4'd0;
            rShift    <= 16'd0;
            rReading  <= 1'b0;
            rSclLow   <= 1'b0;
            rSdaLow   <= 1'b0;
            rDiv      <= 16'd0;
            rWrQ      <= 1'b0;
            rRdQ      <= 1'b0;
            rPendWr   <= 1'b0;
            rPendRd   <= 1'b0;
            rCodes    <= 12'd0;
            rReadBack <= 12'd0;
            rSdaSync  <= 2'b00;
        end else begin
            rSdaSync <= {rSdaSync[0], ~max_sdat};
            rWrQ     <= conf_wr;
            rRdQ     <= conf_rd;
            // A request that arrives as the frame before it starts stays
            // pending for another frame.
            if (conf_wr && !rWrQ) begin
                rCodes  <= {clk1_set_wr, clk2_set_wr, clk3_set_wr};
                rPendWr <= 1'b1;
            end else if (wTakeWr) begin
                rPendWr <= 1'b0;
            end
            if (conf_rd && !rRdQ) rPendRd <= 1'b1;
            else if (wTakeRd)     rPendRd <= 1'b0;

            rDiv <= wStep ? 16'd0 : rDiv + 16'd1;

            case (rState)
                S_IDLE: begin
                    rSclLow <= 1'b0;
                    rSdaLow <= 1'b0;
                    rPhase  <= 2'd0;
                    if (wTakeWr) begin
                        rState   <= S_START;
                        rReading <= 1'b0;
                        rShift   <= {CMD_WRITE, rCodes};
                    end else if (wTakeRd) begin
                        rState   <= S_START;
                        rReading <= 1'b1;
                        rShift   <= {CMD_READ, 12'd0};
                    end
                end
                S_START: if (wStep) begin
                    rPhase <= rPhase + 2'd1;
                    case (rPhase)
                        2'd0: rSdaLow <= 1'b0;
                        2'd1: rSclLow <= 1'b0;
                        2'd2: rSdaLow <= 1'b1;      // START
                        default: begin
                            rSclLow <= 1'b1;
                            rBit    <= 4'd15;
                            rState  <= S_BITS;
                        end
                    endcase
                end
                S_BITS: if (wStep) begin
                    rPhase <= rPhase + 2'd1;
                    case (rPhase)
                        2'd0: rSdaLow <= (rReading && rBit < 4'd12) ? 1'b0 : ~rShift[15];
                        2'd1: rSclLow <= 1'b0;
                        2'd2: rShift  <= {rShift[14:0], wSda};
                        default: begin
                            rSclLow <= 1'b1;
                            if (rBit == 4'd0) rState <= S_STOP;
                            else              rBit   <= rBit - 4'd1;
                        end
                    endcase
                end
                default: if (wStep) begin   // S_STOP
                    rPhase <= rPhase + 2'd1;
                    case (rPhase)
                        2'd0: rSdaLow <= 1'b1;
                        2'd1: rSclLow <= 1'b0;
                        2'd2: rSdaLow <= 1'b0;      // STOP
                        default: begin
                            if (rReading) rReadBack <= rShift[11:0];
                            rState <= S_IDLE;
                        end
                    endcase
                end
            endcase
        end
    end

    assign clk1_set_rd = rReadBack[11:8];
    assign clk2_set_rd = rReadBack[7:4];
    assign clk3_set_rd = rReadBack[3:0];
    assign conf_ready  = (rState == S_IDLE) && !rPendWr && !rPendRd;
    assign max_sclk    = ~rSclLow;
    assign max_sdat    = rSdaLow ? 1'b0 : 1'bz;

endmodule
