// edge_detector
//
// Debounces the level input iIn and reports its edges. iIn is first brought
// into the iCLK domain by two flip-flops; a new level is accepted once it has
// stood unchanged for DEBOUNCE cycles of iCLK (rCNT counts those cycles and
// returns to 0 whenever the input equals the accepted level again). The
// accepted level is oDEBOUNCE_OUT; oRISING_EDGE and oFALLING_EDGE are
// one-cycle pulses when it changes. The accepted level is 0 after reset.
// An input that is unknown in simulation (an unconnected port) is treated as
// unchanged. DEBOUNCE may be 0 (no filtering) to 65535.
module edge_detector #(
    parameter DEBOUNCE = 50000          // 1 ms at 50 MHz
) (
    input         iCLK,
    input         iRST_n,
    input         iIn,
    output        oRISING_EDGE,
    output        oFALLING_EDGE,
    output        oDEBOUNCE_OUT,
    output [15:0] rCNT
);

    localparam [15:0] LIMIT = DEBOUNCE;

    reg [1:0]  rSync;
    reg        rLevel;
    reg        rLevelQ;
    reg [15:0] rCount;

    always @(posedge iCLK or negedge iRST_n) begin
        if (!iRST_n) begin
            rSync   <= 2'b00;
            rLevel  <= 1'b0;
            rLevelQ <= 1'b0;
            rCount  <= 16'd0;
        end else begin
            rSync   <= {rSync[0], iIn};
            rLevelQ <= rLevel;
            if (rSync[1] != rLevel) begin
                if (rCount >= LIMIT) begin
                    rLevel <= rSync[1];
                    rCount <= 16'd0;
                end else begin
                    rCount <= rCount + 16'd1;
                end
            end else begin
                rCount <= 16'd0;
            end
        end
    end

    assign oDEBOUNCE_OUT = rLevel;
    assign oRISING_EDGE  = rLevel & ~rLevelQ;
    assign oFALLING_EDGE = ~rLevel & rLevelQ;
    assign rCNT          = rCount;

endmodule
