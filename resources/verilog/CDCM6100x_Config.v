// CDCM6100x_Config
//
// Drives the control pins of a CDCM61004 clock generator (25 MHz crystal)
// for the output frequency chosen by desired_freq, and restarts the device
// so that it calibrates its VCO for the new setting.
//
// The device multiplies the crystal by the feedback divider M into its
// prescaler output (VCO = 25 MHz * M * prescaler P, 1.75 to 2.05 GHz) and
// divides that by the output divider N: fout = 25 MHz * M / N.
//   PR[1:0]: 00 P=3 M=24 (600 MHz), 01 P=5 M=15 (375 MHz),
//            10 P=4 M=20 (500 MHz), 11 P=3 M=25 (625 MHz)
//   OD[2:0]: 000 N=1, 001 N=2, 010 N=3, 011 N=4, 100 N=6, 101 N=8
//   OS[1:0]: 00 LVCMOS, 01 LVDS, 10 LVPECL, 11 HCSL (OUTPUT_TYPE, LVDS by
//            default)
//   CE: 1 enables the outputs. RST_n: low holds the device in reset; the
//   device calibrates its VCO when RST_n goes high.
//
// desired_freq  fout (MHz)  PR  OD
//      0         62.5       10  101   500 / 8
//      1         75         00  101   600 / 8
//      2        100         00  100   600 / 6
//      3        125         10  011   500 / 4
//      4        150         00  011   600 / 4
//      5        156.25      11  011   625 / 4
//      6        187.5       01  001   375 / 2
//      7        200         00  010   600 / 3
//      8        250         10  001   500 / 2
//      9        312.5       11  001   625 / 2
//     10        625         11  000   625 / 1
// The codes 11 to 15 name no frequency: CE is then low (outputs off).
//
// CLK_RST_n is low while recal_n is low and for RESET_CYCLES cycles of
// clk_50m after it (also after power-up, since every register starts at 0),
// and for RESET_CYCLES cycles each time desired_freq changes; the pins take
// the new setting at the start of that pulse. desired_freq is brought into
// the clk_50m domain by two flip-flops and must be stable for two cycles.
module CDCM6100x_Config #(
    parameter       RESET_CYCLES = 50000,   // 1 ms at 50 MHz, 1 to 65535
    parameter [1:0] OUTPUT_TYPE  = 2'b01    // LVDS
) (
    input        clk_50m,
    input        recal_n,
    input  [3:0] desired_freq,
    output       CLK_CE,
    output [2:0] CLK_OD,
    output [1:0] CLK_OS,
    output [1:0] CLK_PR,
    output       CLK_RST_n
);

    localparam [15:0] LAST = RESET_CYCLES - 1;

    reg [3:0]  rSync1;
    reg [3:0]  rSync2;
    reg [3:0]  rCode;        // setting on the pins
    reg [15:0] rCount;
    reg        rRunning;     // reset released

    always @(posedge clk_50m or negedge recal_n) begin
        if (!recal_n) begin
            rSync1   <= 4'd0;
            rSync2   <= 4'd0;
            rCode    <= 4'd0;
            rCount   <= 16'd0;
            rRunning <= 1'b0;
        end else begin
            rSync1 <= desired_freq;
            rSync2 <= rSync1;
            if (rSync2 != rCode) begin
                // A new frequency: set the pins and restart the device.
                rCode    <= rSync2;
                rCount   <= 16'd0;
                rRunning <= 1'b0;
            end else if (!rRunning) begin
                if (rCount == LAST) rRunning <= 1'b1;
                else                rCount   <= rCount + 16'd1;
            end
        end
    end

    reg       wValid;
    reg [1:0] wPr;
    reg [2:0] wOd;
    always @(*) begin
        wValid = 1'b1;
        case (rCode)
            4'd0:    begin wPr = 2'b10; wOd = 3'b101; end  //  62.5
            4'd1:    begin wPr = 2'b00; wOd = 3'b101; end  //  75
            4'd2:    begin wPr = 2'b00; wOd = 3'b100; end  // 100
            4'd3:    begin wPr = 2'b10; wOd = 3'b011; end  // 125
            4'd4:    begin wPr = 2'b00; wOd = 3'b011; end  // 150
            4'd5:    begin wPr = 2'b11; wOd = 3'b011; end  // 156.25
            4'd6:    begin wPr = 2'b01; wOd = 3'b001; end  // 187.5
            4'd7:    begin wPr = 2'b00; wOd = 3'b010; end  // 200
            4'd8:    begin wPr = 2'b10; wOd = 3'b001; end  // 250
            4'd9:    begin wPr = 2'b11; wOd = 3'b001; end  // 312.5
            4'd10:   begin wPr = 2'b11; wOd = 3'b000; end  // 625
            default: begin wPr = 2'b00; wOd = 3'b000; wValid = 1'b0; end
        endcase
    end

    assign CLK_CE    = wValid;
    assign CLK_PR    = wPr;
    assign CLK_OD    = wOd;
    assign CLK_OS    = OUTPUT_TYPE;
    assign CLK_RST_n = rRunning;

endmodule
