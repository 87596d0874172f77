// clock_divider
//
// Divides the system clock iCLK by 2 * HALF_PERIOD into the square wave
// oCLK_OUT (50 % duty cycle, low while iRST_n is low). The I2C bus controller
// runs on iCLK and takes each rising edge of oCLK_OUT as one quarter of an
// I2C bit, so the default HALF_PERIOD of 63 turns a 50 MHz iCLK into
// 50 MHz / 126 = 396.8 kHz steps, an I2C clock of 99.2 kHz (standard mode).
// HALF_PERIOD may be 1 to 65535.
module clock_divider #(
    parameter HALF_PERIOD = 63
) (
    input  iCLK,
    input  iRST_n,
    output oCLK_OUT
);

    localparam [15:0] LAST = HALF_PERIOD - 1;

    reg [15:0] rCount;
    reg        rClk;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            rCount <= 16'd0;
            rClk   <= 1'b0;
        end else if (rCount == LAST) begin
            rCount <= 16'd0;
            rClk   <= ~rClk;
        end else begin
            rCount <= rCount + 16'd1;
        end
    end

    assign oCLK_OUT = rClk;

endmodule
