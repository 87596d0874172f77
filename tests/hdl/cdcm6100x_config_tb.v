// Test bench of CDCM6100x_Config. Prints
//   "RECAL low=<n>"                               after a recal_n pulse,
//   "PINS <code> <pr> <od> <os> <ce> low=<n>"     after each frequency change,
// with n the clk_50m cycles CLK_RST_n was low after recal_n rose or after
// the change; "ERROR ..." when a pin changes while CLK_RST_n is high or the
// reset pulse does not come; "FINISH" at the end.
module CDCM6100x_Config_tb;
    reg        clk = 1'b0;
    reg        recal_n = 1'b0;
    reg  [3:0] freq = 4'd0;
    wire       ce;
    wire [2:0] od;
    wire [1:0] os;
    wire [1:0] pr;
    wire       rst_n;

    CDCM6100x_Config #(.RESET_CYCLES(20)) dut (
        .clk_50m     (clk),
        .recal_n     (recal_n),
        .desired_freq(freq),
        .CLK_CE      (ce),
        .CLK_OD      (od),
        .CLK_OS      (os),
        .CLK_PR      (pr),
        .CLK_RST_n   (rst_n)
    );

    always #10 clk = ~clk;

    // The pins may change only while the device is held in reset.
    reg [7:0] pins_q;
    reg       rst_q;
    initial begin pins_q = 8'd0; rst_q = 1'b0; end
    always @(posedge clk) begin
        if (rst_q === 1'b1 && rst_n === 1'b1 && {ce, od, os, pr} !== pins_q)
            $display("ERROR pins changed while the device runs");
        pins_q = {ce, od, os, pr};
        rst_q = rst_n;
    end

    integer low, t, i;

    // Counts the cycles until CLK_RST_n is high again.
    task count_low;
        begin
            low = 0;
            while (rst_n !== 1'b1 && low < 1000) begin @(negedge clk); low = low + 1; end
        end
    endtask

    task change(input [3:0] code);
        begin
            @(negedge clk);
            freq = code;
            t = 0;
            while (rst_n === 1'b1 && t < 10) begin @(negedge clk); t = t + 1; end
            if (rst_n === 1'b1) $display("ERROR no reset pulse for code %0d", code);
            count_low;
            repeat (2) @(negedge clk);
            $display("PINS %0d %b %b %b %b low=%0d", code, pr, od, os, ce, low);
        end
    endtask

    initial begin
        repeat (3) @(negedge clk);
        if (rst_n !== 1'b0) $display("ERROR device not in reset while recal_n is low");
        recal_n = 1'b1;
        count_low;
        $display("RECAL low=%0d", low);
        $display("PINS 0 %b %b %b %b low=%0d", pr, od, os, ce, low);
        for (i = 1; i <= 10; i = i + 1) change(i[3:0]);
        change(4'd11);
        change(4'd15);
        change(4'd5);
        // A recalibration restarts the device with the same pins.
        @(negedge clk);
        recal_n = 1'b0;
        repeat (5) @(negedge clk);
        if (rst_n !== 1'b0) $display("ERROR device not in reset while recal_n is low");
        recal_n = 1'b1;
        count_low;
        $display("RECAL low=%0d", low);
        $display("PINS 5 %b %b %b %b low=%0d", pr, od, os, ce, low);
        $display("FINISH");
        $finish;
    end
endmodule
