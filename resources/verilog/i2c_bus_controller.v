// i2c_bus_controller
//
// I2C bus master for single register accesses of a device with 8-bit
// register addresses (such as the Si570):
//   write: START, slave address + W, iWORD_ADDR, iWRITE_DATA, STOP
//   read:  START, slave address + W, iWORD_ADDR, repeated START,
//          slave address + R, one byte (or iREAD_LENGTH bytes when
//          iSEQ_READ is high, the master acknowledging all but the last),
//          STOP
// All logic runs on iCLK. iI2C_CLK is the divided clock from clock_divider;
// each of its rising edges is one quarter of an I2C bit, so the bus clock is
// its frequency / 4. A bit is sent as: SCL low, SDA set; SCL high; SDA
// sampled; SCL low. iI2C_CLK must change at most every 2 iCLK cycles.
//
// A transaction starts with a one-cycle iSTART while oSYSTEM_STATE is
// ST_IDLE (0); the inputs are taken at that cycle. oDONE pulses for one cycle
// after the STOP; oACK_ERROR, valid from then until the next start, is high
// when the slave did not acknowledge a byte (the transaction then ends with
// a STOP at once). Each byte read appears on oREAD_DATA with a one-cycle
// oREAD_DATA_READY. I2C_CLK is driven (the target does not stretch the
// clock); I2C_DATA is open drain and needs a pull-up on the board.
module i2c_bus_controller (
    input        iCLK,
    input        iRST_n,
    input        iI2C_CLK,
    input        iSTART,
    input  [6:0] iSLAVE_ADDR,
    input  [7:0] iWORD_ADDR,
    input        iSEQ_READ,
    input  [3:0] iREAD_LENGTH,     // 1 to 15; 0 is taken as 1
    input  [7:0] iWRITE_DATA,
    input        iWRITE_CMD,       // 1 write, 0 read
    output       I2C_CLK,
    inout        I2C_DATA,
    output [3:0] oSYSTEM_STATE,
    output       oDONE,
    output       oACK_ERROR,
    output       oBUSY,
    output [7:0] oREAD_DATA,
    output       oREAD_DATA_READY
);

    localparam [3:0] ST_IDLE    = 4'd0,
                     ST_START   = 4'd1,   // START condition
                     ST_TX      = 4'd2,   // send a byte, take the acknowledge
                     ST_RX      = 4'd3,   // receive a byte, send ACK or NACK
                     ST_RESTART = 4'd4,   // repeated START
                     ST_STOP    = 4'd5;   // STOP condition

    // What the byte just sent was.
    localparam [1:0] TX_ADDR_W = 2'd0, TX_WORD = 2'd1, TX_DATA = 2'd2, TX_ADDR_R = 2'd3;

    reg [3:0] rState;
    reg [1:0] rPhase;       // quarter of the current bit
    reg [3:0] rBit;         // 0..7 data bits, 8 acknowledge
    reg [1:0] rTxKind;
    reg [7:0] rShift;
    reg [3:0] rLeft;        // bytes still to read, the current one included
    reg       rScl;
    reg       rSdaLow;      // 1 pulls I2C_DATA low
    reg       rDone;
    reg       rAckError;
    reg       rReady;

    // Latched request.
    reg [6:0] rSlave;
    reg [7:0] rWord;
    reg [7:0] rData;
    reg       rWrite;

    // Quarter-bit steps from the divided clock.
    reg  rDivQ;
    wire wStep = iI2C_CLK & ~rDivQ;

    // I2C_DATA brought into the iCLK domain.
    reg [1:0] rSdaSync;
    wire      wSda = rSdaSync[1];

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            rDivQ    <= 1'b0;
            rSdaSync <= 2'b11;
        end else begin
            rDivQ    <= iI2C_CLK;
            rSdaSync <= {rSdaSync[0], I2C_DATA};
        end
    end

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            rState    <= ST_IDLE;
            rPhase    <= 2'd0;
            rBit      <= 4'd0;
            rTxKind   <= TX_ADDR_W;
            rShift    <= 8'd0;
            rLeft     <= 4'd0;
            rScl      <= 1'b1;
            rSdaLow   <= 1'b0;
            rDone     <= 1'b0;
            rAckError <= 1'b0;
            rReady    <= 1'b0;
            rSlave    <= 7'd0;
            rWord     <= 8'd0;
            rData     <= 8'd0;
            rWrite    <= 1'b0;
        end else begin
            rDone  <= 1'b0;
            rReady <= 1'b0;
            if (rState == ST_IDLE) begin
                rScl    <= 1'b1;
                rSdaLow <= 1'b0;
                rPhase  <= 2'd0;
                if (iSTART) begin
                    rSlave    <= iSLAVE_ADDR;
                    rWord     <= iWORD_ADDR;
                    rData     <= iWRITE_DATA;
                    rWrite    <= iWRITE_CMD;
                    rLeft     <= (!iSEQ_READ || iREAD_LENGTH == 4'd0) ? 4'd1 : iREAD_LENGTH;
                    rAckError <= 1'b0;
                    rState    <= ST_START;
                end
            end else if (wStep) begin
                rPhase <= rPhase + 2'd1;
                case (rState)
                    ST_START, ST_RESTART: begin
                        // SDA falls while SCL is high.
                        case (rPhase)
                            2'd0: rSdaLow <= 1'b0;
                            2'd1: rScl    <= 1'b1;
                            2'd2: rSdaLow <= 1'b1;
                            default: begin
                                rScl    <= 1'b0;
                                rBit    <= 4'd0;
                                rState  <= ST_TX;
                                rTxKind <= (rState == ST_START) ? TX_ADDR_W : TX_ADDR_R;
                                rShift  <= {rSlave, rState == ST_RESTART};
                            end
                        endcase
                    end
                    ST_TX: begin
                        case (rPhase)
                            2'd0: rSdaLow <= (rBit == 4'd8) ? 1'b0 : ~rShift[7];
                            2'd1: rScl    <= 1'b1;
                            2'd2: begin
                                if (rBit == 4'd8) begin
                                    if (wSda) rAckError <= 1'b1;
                                end else begin
                                    rShift <= {rShift[6:0], 1'b0};
                                end
                            end
                            default: begin
                                rScl <= 1'b0;
                                if (rBit != 4'd8) begin
                                    rBit <= rBit + 4'd1;
                                end else begin
                                    rBit <= 4'd0;
                                    if (rAckError) begin
                                        rState <= ST_STOP;
                                    end else begin
                                        case (rTxKind)
                                            TX_ADDR_W: begin
                                                rTxKind <= TX_WORD;
                                                rShift  <= rWord;
                                            end
                                            TX_WORD: begin
                                                if (rWrite) begin
                                                    rTxKind <= TX_DATA;
                                                    rShift  <= rData;
                                                end else begin
                                                    rState <= ST_RESTART;
                                                end
                                            end
                                            TX_DATA: rState <= ST_STOP;
                                            default: rState <= ST_RX;   // TX_ADDR_R
                                        endcase
                                    end
                                end
                            end
                        endcase
                    end
                    ST_RX: begin
                        case (rPhase)
                            // Release SDA for the data bits; ACK all bytes
                            // but the last, which gets a NACK.
                            2'd0: rSdaLow <= (rBit == 4'd8) && (rLeft != 4'd1);
                            2'd1: rScl    <= 1'b1;
                            2'd2: begin
                                if (rBit != 4'd8) rShift <= {rShift[6:0], wSda};
                            end
                            default: begin
                                rScl <= 1'b0;
                                if (rBit == 4'd7) begin
                                    rBit   <= 4'd8;
                                    rReady <= 1'b1;
                                end else if (rBit != 4'd8) begin
                                    rBit <= rBit + 4'd1;
                                end else begin
                                    rBit  <= 4'd0;
                                    rLeft <= rLeft - 4'd1;
                                    if (rLeft == 4'd1) rState <= ST_STOP;
                                end
                            end
                        endcase
                    end
                    ST_STOP: begin
                        // SDA rises while SCL is high.
                        case (rPhase)
                            2'd0: rSdaLow <= 1'b1;
                            2'd1: rScl    <= 1'b1;
                            2'd2: rSdaLow <= 1'b0;
                            default: begin
                                rState <= ST_IDLE;
                                rDone  <= 1'b1;
                            end
                        endcase
                    end
                    default: rState <= ST_IDLE;
                endcase
            end
        end
    end

    assign I2C_CLK          = rScl;
    assign I2C_DATA         = rSdaLow ? 1'b0 : 1'bz;
    assign oSYSTEM_STATE    = rState;
    assign oDONE            = rDone;
    assign oACK_ERROR       = rAckError;
    assign oBUSY            = (rState != ST_IDLE);
    assign oREAD_DATA       = rShift;
    assign oREAD_DATA_READY = rReady;

endmodule
