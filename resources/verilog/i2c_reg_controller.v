// i2c_reg_controller
//
// Sequences the register accesses that set an Si570 to the frequency chosen
// by iFREQ_MODE, and computes the new register values. It drives an
// i2c_bus_controller (oSTART and the request outputs; iBUS_STATE, iBUS_DONE,
// iBUS_ACK_ERROR, iREAD_DATA and iREAD_DATA_READY back) and runs once for
// each one-cycle iINITIAL_START, and for each rising edge of iENABLE after
// debouncing by an edge_detector; a start while a run is going on is ignored.
//
// One run (register numbers for the 20 ppm and 50 ppm devices, REG_BASE 7;
// the 7 ppm devices keep the frequency registers at 13 to 18, REG_BASE 13):
//  1. write 135 = 0x01 (RECALL) and read 135 until the RECALL bit is clear,
//     so that registers 7..12 hold the factory start-up setting again;
//  2. read registers 7..12 (HS_DIV, N1, RFREQ of the start-up frequency)
//     and compute the new RFREQ (see below);
//  3. write 137 = 0x10 (freeze the DCO), write registers 7..12 with the new
//     HS_DIV, N1 and RFREQ, write 137 = 0x00 (unfreeze the DCO) and write
//     135 = 0x40 (NewFreq).
// oDONE then stays high until the next start; oERROR instead when the
// device did not acknowledge, the RECALL bit did not clear, or the start-up
// values read are not a valid setting of STARTUP_FOUT. oREADY is high while
// no run is going on.
//
// How the values are computed, with the table of HS_DIV, N1 and RFREQ per
// mode, is told in si570_controller.v. In short: HS_DIV and N1 of the new
// frequency come from the case table of iFREQ_MODE below, and
//     RFREQ = round(RFREQ0 * fDCO / (STARTUP_FOUT * HS_DIV0 * N1_0))
// with RFREQ0, HS_DIV0, N1_0 the start-up setting read in step 2 and fDCO
// the new DCO frequency; frequencies in units of 1/64 MHz. oHS_DIV, oN1 and
// oRFREQ show the register codes of the last computation.
module i2c_reg_controller #(
    parameter [6:0]  SLAVE_ADDR   = 7'h55,
    parameter [7:0]  REG_BASE     = 8'd7,
    parameter [15:0] STARTUP_FOUT = 16'd6400,   // 1/64 MHz units: 100 MHz
    parameter        DEBOUNCE     = 50000        // iENABLE debounce, iCLK cycles
) (
    input         iCLK,
    input         iRST_n,
    input         iENABLE,
    input         iINITIAL_START,
    input  [2:0]  iFREQ_MODE,
    input  [3:0]  iBUS_STATE,
    input         iBUS_DONE,
    input         iBUS_ACK_ERROR,
    input  [7:0]  iREAD_DATA,
    input         iREAD_DATA_READY,
    output [6:0]  oSLAVE_ADDR,
    output [7:0]  oREG_ADDR,
    output [7:0]  oDATA,
    output        oWRITE,
    output        oSEQ_READ,
    output [3:0]  oREAD_LENGTH,
    output        oSTART,
    output        oREADY,
    output        oDONE,
    output        oERROR,
    output [2:0]  oHS_DIV,
    output [6:0]  oN1,
    output [37:0] oRFREQ
);

    // DCO range in 1/64 MHz units.
    localparam [27:0] DCO_MIN = 28'd310400;   // 4850 MHz
    localparam [27:0] DCO_MAX = 28'd362880;   // 5670 MHz

    localparam [7:0] REG_CONTROL = 8'd135;    // RST_REG, NewFreq, Freeze M, RECALL
    localparam [7:0] REG_FREEZE  = 8'd137;    // Freeze DCO
    localparam [7:0] RECALL      = 8'h01;
    localparam [7:0] NEW_FREQ    = 8'h40;
    localparam [7:0] FREEZE_DCO  = 8'h10;
    localparam [7:0] POLL_LIMIT  = 8'd100;

    localparam [3:0] S_IDLE     = 4'd0,
                     S_RECALL   = 4'd1,
                     S_POLL     = 4'd2,
                     S_READ     = 4'd3,
                     S_CHECK    = 4'd4,
                     S_MUL      = 4'd5,
                     S_DIV      = 4'd6,
                     S_RESULT   = 4'd7,
                     S_FREEZE   = 4'd8,
                     S_WRITE    = 4'd9,
                     S_UNFREEZE = 4'd10,
                     S_NEWFREQ  = 4'd11;

    // ---------------------------------------------------------------- start
    wire wEnableRise;
    /* verilator lint_off UNUSEDSIGNAL */
    wire        wEnableFall;    // only the rising edge starts a run
    wire        wEnableLevel;
    wire [15:0] wEnableCount;
    /* verilator lint_on UNUSEDSIGNAL */

    edge_detector #(.DEBOUNCE(DEBOUNCE)) u_enable_edge (
        .iCLK         (iCLK),
        .iRST_n       (iRST_n),
        .iIn          (iENABLE),
        .oRISING_EDGE (wEnableRise),
        .oFALLING_EDGE(wEnableFall),
        .oDEBOUNCE_OUT(wEnableLevel),
        .rCNT         (wEnableCount)
    );

    // ------------------------------------------------- target frequency
    reg [2:0]  wHsCode;
    reg [6:0]  wN1Code;
    reg [18:0] wDco;        // fDCO of the new frequency, 1/64 MHz units
    always @(*) begin
        case (iFREQ_MODE)
            3'd1:    begin wHsCode = 3'd7; wN1Code = 7'd3; wDco = 19'd352000; end // 125
            3'd2:    begin wHsCode = 3'd5; wN1Code = 7'd3; wDco = 19'd360000; end // 156.25
            3'd3:    begin wHsCode = 3'd7; wN1Code = 7'd1; wDco = 19'd352000; end // 250
            3'd4:    begin wHsCode = 3'd5; wN1Code = 7'd1; wDco = 19'd360000; end // 312.5
            3'd5:    begin wHsCode = 3'd0; wN1Code = 7'd3; wDco = 19'd330000; end // 322.265625
            3'd6:    begin wHsCode = 3'd0; wN1Code = 7'd1; wDco = 19'd330000; end // 644.53125
            default: begin wHsCode = 3'd5; wN1Code = 7'd5; wDco = 19'd345600; end // 100
        endcase
    end

    // --------------------------------------------------------- state
    reg [3:0]  rState;
    reg        rIssued;      // request sent, waiting for the bus to finish
    reg        rStart;
    reg [7:0]  rRegAddr;
    reg [7:0]  rData;
    reg        rWrite;
    reg        rSeq;
    reg [7:0]  rPolls;
    reg [2:0]  rIndex;       // register being written, 0..5
    reg [47:0] rRead;        // bytes read, the last one lowest
    reg        rDone;
    reg        rError;
    reg [2:0]  rHsCode;
    reg [6:0]  rN1Code;
    reg [37:0] rRfreq;

    // Start-up setting, decoded from the bytes read.
    wire [2:0]  wHs0Code = rRead[47:45];
    wire [6:0]  wN10Code = {rRead[44:40], rRead[39:38]};
    wire [37:0] wRfreq0  = rRead[37:0];
    reg  [3:0]  wHs0;
    always @(*) begin
        case (wHs0Code)
            3'd0: wHs0 = 4'd4;
            3'd1: wHs0 = 4'd5;
            3'd2: wHs0 = 4'd6;
            3'd3: wHs0 = 4'd7;
            3'd5: wHs0 = 4'd9;
            3'd7: wHs0 = 4'd11;
            default: wHs0 = 4'd0;   // 4 and 6 are not used
        endcase
    end
    wire [7:0]  wN10      = {1'b0, wN10Code} + 8'd1;
    wire        wN10Valid = (wN10Code == 7'd0) || wN10Code[0];   // N1 = 1 or even
    wire [27:0] wDco0     = STARTUP_FOUT * wHs0 * wN10;
    wire        wStartupValid = (wHs0 != 4'd0) && wN10Valid &&
                                (wDco0 >= DCO_MIN) && (wDco0 <= DCO_MAX) &&
                                (wRfreq0 != 38'd0);

    // Multiply (shift and add), then divide (restoring division, the
    // quotient bits shifted into the dividend register as it empties).
    reg [57:0] rAcc;
    reg [57:0] rMcand;
    reg [18:0] rMplier;
    reg [18:0] rDen;
    reg [18:0] rRem;        // below rDen
    reg [5:0]  rCount;
    wire [19:0] wRemShift = {rRem, rAcc[57]};
    wire        wRemGe    = (wRemShift >= {1'b0, rDen});
    wire [18:0] wRemSub   = wRemShift[18:0] - rDen;   // the borrow falls off

    // Registers written in step 3, by index.
    reg [7:0] wWriteByte;
    always @(*) begin
        case (rIndex)
            3'd0:    wWriteByte = {rHsCode, rN1Code[6:2]};
            3'd1:    wWriteByte = {rN1Code[1:0], rRfreq[37:32]};
            3'd2:    wWriteByte = rRfreq[31:24];
            3'd3:    wWriteByte = rRfreq[23:16];
            3'd4:    wWriteByte = rRfreq[15:8];
            default: wWriteByte = rRfreq[7:0];
        endcase
    end

    wire wBusIdle = (iBUS_STATE == 4'd0);
    wire wGo      = wEnableRise | iINITIAL_START;

    // The cycle in which the bus reports the end of our request.
    wire wBusEnd = rIssued && iBUS_DONE;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            rState   <= S_IDLE;
            rIssued  <= 1'b0;
            rStart   <= 1'b0;
            rRegAddr <= 8'd0;
            rData    <= 8'd0;
            rWrite   <= 1'b0;
            rSeq     <= 1'b0;
            rPolls   <= 8'd0;
            rIndex   <= 3'd0;
            rRead    <= 48'd0;
            rDone    <= 1'b0;
            rError   <= 1'b0;
            rHsCode  <= 3'd0;
            rN1Code  <= 7'd0;
            rRfreq   <= 38'd0;
            rAcc     <= 58'd0;
            rMcand   <= 58'd0;
            rMplier  <= 19'd0;
            rDen     <= 19'd0;
            rRem     <= 19'd0;
            rCount   <= 6'd0;
        end else begin
            rStart <= 1'b0;
            if (iREAD_DATA_READY) rRead <= {rRead[39:0], iREAD_DATA};

            // Issue the request of a bus state once the bus is idle.
            if (rState == S_RECALL || rState == S_POLL || rState == S_READ ||
                rState == S_FREEZE || rState == S_WRITE || rState == S_UNFREEZE ||
                rState == S_NEWFREQ) begin
                if (!rIssued && !rStart && wBusIdle) begin
                    rStart  <= 1'b1;
                    rIssued <= 1'b1;
                end
            end

            case (rState)
                S_IDLE: begin
                    if (wGo) begin
                        rDone    <= 1'b0;
                        rError   <= 1'b0;
                        rPolls   <= 8'd0;
                        rState   <= S_RECALL;
                        rRegAddr <= REG_CONTROL;
                        rData    <= RECALL;
                        rWrite   <= 1'b1;
                        rSeq     <= 1'b0;
                    end
                end
                S_RECALL, S_POLL, S_READ, S_FREEZE, S_WRITE, S_UNFREEZE, S_NEWFREQ: begin
                    if (wBusEnd) begin
                        rIssued <= 1'b0;
                        if (iBUS_ACK_ERROR) begin
                            rError <= 1'b1;
                            rState <= S_IDLE;
                        end else begin
                            case (rState)
                                S_RECALL: begin
                                    rState   <= S_POLL;
                                    rRegAddr <= REG_CONTROL;
                                    rWrite   <= 1'b0;
                                end
                                S_POLL: begin
                                    if (!rRead[0]) begin
                                        rState   <= S_READ;
                                        rRegAddr <= REG_BASE;
                                        rSeq     <= 1'b1;
                                    end else if (rPolls == POLL_LIMIT) begin
                                        rError <= 1'b1;
                                        rState <= S_IDLE;
                                    end else begin
                                        rPolls <= rPolls + 8'd1;
                                    end
                                end
                                S_READ: rState <= S_CHECK;
                                S_FREEZE: begin
                                    rState   <= S_WRITE;
                                    rIndex   <= 3'd0;
                                    rRegAddr <= REG_BASE;
                                end
                                S_WRITE: begin
                                    if (rIndex == 3'd5) begin
                                        rState   <= S_UNFREEZE;
                                        rRegAddr <= REG_FREEZE;
                                        rData    <= 8'h00;
                                    end else begin
                                        rIndex   <= rIndex + 3'd1;
                                        rRegAddr <= rRegAddr + 8'd1;
                                    end
                                end
                                S_UNFREEZE: begin
                                    rState   <= S_NEWFREQ;
                                    rRegAddr <= REG_CONTROL;
                                    rData    <= NEW_FREQ;
                                end
                                default: begin   // S_NEWFREQ
                                    rDone  <= 1'b1;
                                    rState <= S_IDLE;
                                end
                            endcase
                        end
                    end
                end
                S_CHECK: begin
                    if (!wStartupValid) begin
                        rError <= 1'b1;
                        rState <= S_IDLE;
                    end else begin
                        rHsCode <= wHsCode;
                        rN1Code <= wN1Code;
                        rDen    <= wDco0[18:0];
                        // The product is added to half the divisor, so
                        // that the quotient comes out rounded.
                        rAcc    <= {40'd0, wDco0[18:1]};
                        rMcand  <= {20'd0, wRfreq0};
                        rMplier <= wDco;
                        rRem    <= 19'd0;
                        rCount  <= 6'd0;
                        rState  <= S_MUL;
                    end
                end
                S_MUL: begin
                    if (rMplier[0]) rAcc <= rAcc + rMcand;
                    rMcand  <= {rMcand[56:0], 1'b0};
                    rMplier <= {1'b0, rMplier[18:1]};
                    if (rCount == 6'd18) begin
                        rCount <= 6'd0;
                        rState <= S_DIV;
                    end else begin
                        rCount <= rCount + 6'd1;
                    end
                end
                S_DIV: begin
                    rRem   <= wRemGe ? wRemSub : wRemShift[18:0];
                    rAcc   <= {rAcc[56:0], wRemGe};
                    if (rCount == 6'd57) begin
                        rCount <= 6'd0;
                        rState <= S_RESULT;
                    end else begin
                        rCount <= rCount + 6'd1;
                    end
                end
                S_RESULT: begin
                    if (rAcc[57:38] != 20'd0) begin
                        rError <= 1'b1;
                        rState <= S_IDLE;
                    end else begin
                        rRfreq   <= rAcc[37:0];
                        rState   <= S_FREEZE;
                        rRegAddr <= REG_FREEZE;
                        rData    <= FREEZE_DCO;
                        rWrite   <= 1'b1;
                        rSeq     <= 1'b0;
                    end
                end
                default: rState <= S_IDLE;
            endcase

            // The byte of the register being written.
            if (rState == S_WRITE && !rIssued) rData <= wWriteByte;
        end
    end

    assign oSLAVE_ADDR  = SLAVE_ADDR;
    assign oREG_ADDR    = rRegAddr;
    assign oDATA        = rData;
    assign oWRITE       = rWrite;
    assign oSEQ_READ    = rSeq;
    assign oREAD_LENGTH = rSeq ? 4'd6 : 4'd1;
    assign oSTART       = rStart;
    assign oREADY       = (rState == S_IDLE);
    assign oDONE        = rDone;
    assign oERROR       = rError;
    assign oHS_DIV      = rHsCode;
    assign oN1          = rN1Code;
    assign oRFREQ       = rRfreq;

endmodule
