// Model of a configuration device that understands ext_pll_ctrl's frames
// (see EXT_PLL_CTRL.v): prints "FRAME W <c1> <c2> <c3>" for a write frame
// and "FRAME R" for a read frame, "ERROR ..." for a malformed one; keeps the
// codes written and sends them back in read frames, unless present is
// cleared: then it never drives sdat.
module ext_pll_device (
    input sclk,
    inout sdat
);
    reg        present = 1'b1;
    reg        in_frame = 1'b0;
    reg [4:0]  nbits = 5'd0;
    reg [15:0] frame = 16'd0;
    reg [11:0] stored = 12'h000;
    reg        dev_low = 1'b0;
    reg        is_read = 1'b0;
    assign sdat = dev_low ? 1'b0 : 1'bz;

    always @(negedge sdat) if (sclk === 1'b1) begin
        if (in_frame) $display("ERROR START inside a frame");
        in_frame = 1'b1;
        nbits = 5'd0;
        frame = 16'd0;
    end

    always @(posedge sdat) if (sclk === 1'b1 && in_frame) begin
        in_frame = 1'b0;
        is_read = 1'b0;
        dev_low = 1'b0;
        // 16 bits, then the STOP's own clock with max_sdat low.
        if (nbits != 5'd17 || stop_bit !== 1'b0)
            $display("ERROR frame of %0d bits", nbits);
        else if (frame[15:12] == 4'b1010) begin
            $display("FRAME W %0d %0d %0d", frame[11:8], frame[7:4], frame[3:0]);
            stored = frame[11:0];
        end else if (frame[15:12] == 4'b0101)
            $display("FRAME R");
        else
            $display("ERROR unknown command %b", frame[15:12]);
    end

    reg stop_bit = 1'b1;
    always @(posedge sclk) if (in_frame) begin
        if (nbits < 5'd16) frame = {frame[14:0], (sdat === 1'b0) ? 1'b0 : 1'b1};
        else               stop_bit = sdat;
        nbits = nbits + 5'd1;
    end

    // A read frame: after the four command bits the device sends its
    // codes, changing max_sdat after each falling max_sclk.
    always @(posedge sclk) if (in_frame && nbits == 5'd4) is_read = (frame[3:0] == 4'b0101);
    always @(negedge sclk) if (in_frame) begin
        if (present && is_read && nbits >= 5'd4 && nbits < 5'd16)
            dev_low = ~stored[5'd15 - nbits];
        else
            dev_low = 1'b0;
    end

endmodule
