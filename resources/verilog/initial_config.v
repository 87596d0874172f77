// initial_config
//
// Issues one start pulse after reset: DELAY cycles of iCLK after iRST_n goes
// high (20 ms at 50 MHz by default, long enough for an oscillator such as
// the Si570 to finish its own power-up), oINITIAL_START is high for one
// cycle, provided iINITIAL_ENABLE is high then; if it is low, the pulse
// follows as soon as it goes high. Nothing more happens until the next
// reset. DELAY may be 1 to 16777215.
module initial_config #(
    parameter DELAY = 1000000
) (
    input  iCLK,
    input  iRST_n,
    input  iINITIAL_ENABLE,
    output oINITIAL_START
);

    localparam [23:0] LAST = DELAY - 1;

    reg [23:0] rCount;
    reg        rWaiting;   // still counting or waiting for the enable
    reg        rPulse;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            rCount   <= 24'd0;
            rWaiting <= 1'b1;
            rPulse   <= 1'b0;
        end else begin
            rPulse <= 1'b0;
            if (rWaiting) begin
                if (rCount != LAST) begin
                    rCount <= rCount + 24'd1;
                end else if (iINITIAL_ENABLE) begin
                    rWaiting <= 1'b0;
                    rPulse   <= 1'b1;
                end
            end
        end
    end

    assign oINITIAL_START = rPulse;

endmodule
