// Test bench of ext_pll_ctrl with the configuration device model
// ext_pll_device. The bench prints
// "READY <0|1>" at chosen points, "READBACK <c1> <c2> <c3>" after reads,
// "ERROR ..." for malformed frames, "FINISH" at the end. With +floating
// conf_rd is left open and the bench ends after the first write.
module ext_pll_ctrl_tb;
    reg        clk = 1'b0;
    reg        rstn = 1'b0;
    reg  [3:0] c1 = 4'd0, c2 = 4'd0, c3 = 4'd0;
    reg        wr = 1'b0, rd = 1'b0;
    wire [3:0] r1, r2, r3;
    wire       ready;
    wire       sclk;
    wire       sdat;

    pullup (sdat);

    // With +floating conf_rd is left open, as the generated top modules
    // leave it, and the bench stops after the first write.
    reg  floating = 1'b0;
    wire rd_pin = floating ? 1'bz : rd;

    ext_pll_ctrl #(.CLK_DIV(2)) dut (
        .osc_50     (clk),
        .rstn       (rstn),
        .clk1_set_wr(c1),
        .clk1_set_rd(r1),
        .clk2_set_wr(c2),
        .clk2_set_rd(r2),
        .clk3_set_wr(c3),
        .clk3_set_rd(r3),
        .conf_wr    (wr),
        .conf_rd    (rd_pin),
        .conf_ready (ready),
        .max_sclk   (sclk),
        .max_sdat   (sdat)
    );

    always #10 clk = ~clk;

    ext_pll_device device (.sclk(sclk), .sdat(sdat));

    // ---- bench
    integer t;

    // Inputs change at falling clock edges, away from the edges the
    // controller samples at.
    task wait_ready;
        begin
            t = 0;
            while (!ready && t < 5000) begin @(negedge clk); t = t + 1; end
            if (!ready) $display("ERROR conf_ready stays low");
        end
    endtask

    task pulse(input is_write);
        begin
            @(negedge clk);
            if (is_write) wr = 1'b1; else rd = 1'b1;
            @(negedge clk);
            wr = 1'b0; rd = 1'b0;
        end
    endtask

    initial begin
        if ($test$plusargs("floating")) floating = 1'b1;
        repeat (3) @(negedge clk);
        rstn = 1'b1;
        repeat (3) @(negedge clk);
        $display("READY %0d", ready);

        // A write, then a read.
        c1 = 4'd4; c2 = 4'd11; c3 = 4'd0;
        pulse(1'b1);
        $display("READY %0d", ready);
        c1 = 4'd9;                       // too late for this frame
        wait_ready;
        $display("READY %0d", ready);
        if (floating) begin
            $display("FINISH");
            $finish;
        end
        pulse(1'b0);
        wait_ready;
        $display("READBACK %0d %0d %0d", r1, r2, r3);

        // conf_wr held high writes once.
        c1 = 4'd12; c2 = 4'd1; c3 = 4'd7;
        @(negedge clk) wr = 1'b1;
        @(negedge clk);
        wait_ready;
        c1 = 4'd2;
        repeat (300) @(negedge clk);
        wr = 1'b0;
        $display("HELD");

        // Requests during a frame are served after it, writes first.
        c1 = 4'd3; c2 = 4'd5; c3 = 4'd6;
        pulse(1'b1);
        c1 = 4'd8; c2 = 4'd9; c3 = 4'd10;
        pulse(1'b0);
        pulse(1'b1);
        wait_ready;
        $display("READBACK %0d %0d %0d", r1, r2, r3);

        // A device that does not answer.
        device.present = 1'b0;
        pulse(1'b0);
        wait_ready;
        $display("READBACK %0d %0d %0d", r1, r2, r3);
        $display("FINISH");
        $finish;
    end
endmodule
