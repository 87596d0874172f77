// Test bench of si570_controller against si570_i2c_target.
// Plusargs: +hs0=<code> +n10=<code> +rfreq0=<hex> the factory setting;
// +runs=<n> +modes=<hex> the frequency modes, one hex digit per run, the
// first run's mode in the lowest digit; +absent for a device that never
// answers; +floating leaves iStart open. The first run follows reset, the
// others a pulse on iStart.
// Prints "RUN <mode>", the target's lines, then "END ready=<r> done=<d>"
// per run, "FINISH" at the end, and "ERROR ..." on a failure of its own.
module si570_controller_tb;
    reg        clk = 1'b0;
    reg        rst_n = 1'b0;
    reg        start = 1'b0;
    reg  [2:0] mode = 3'd0;
    wire       scl;
    wire       sda;
    wire       ready;
    wire       done;
    wire [7:0] read_data;

    pullup (sda);

    // With +floating iStart is left open, as the generated top modules
    // leave it (only the run after reset can then happen).
    reg  floating = 1'b0;
    wire start_pin = floating ? 1'bz : start;

    si570_controller #(
        .I2C_HALF_PERIOD(2),
        .START_DELAY    (50),
        .DEBOUNCE       (3)
    ) dut (
        .iCLK                      (clk),
        .iRST_n                    (rst_n),
        .iStart                    (start_pin),
        .iFREQ_MODE                (mode),
        .oController_Ready         (ready),
        .I2C_CLK                   (scl),
        .I2C_DATA                  (sda),
        .oREAD_Data                (read_data),
        .oSI570_ONE_CLK_CONFIG_DONE(done)
    );

    si570_i2c_target target (.scl(scl), .sda(sda));

    always #10 clk = ~clk;

    reg [31:0] hs0, n10, runs, modes;
    reg [37:0] rfreq0;
    integer    run, t;

    task wait_end;
        begin
            // The run begins within a few cycles; then wait for ready.
            // (Inputs change at falling clock edges.)
            t = 0;
            while (ready && t < 200) begin @(negedge clk); t = t + 1; end
            if (ready) $display("ERROR run did not begin");
            t = 0;
            while (!ready && t < 200000) begin @(negedge clk); t = t + 1; end
            if (!ready) $display("ERROR run did not end");
            $display("END ready=%0d done=%0d", ready, done);
        end
    endtask

    initial begin
        if (!$value$plusargs("hs0=%d", hs0)) hs0 = 1;
        if (!$value$plusargs("n10=%d", n10)) n10 = 9;
        if (!$value$plusargs("rfreq0=%h", rfreq0)) rfreq0 = 38'h2BC0C7EAB;
        if (!$value$plusargs("runs=%d", runs)) runs = 1;
        if (!$value$plusargs("modes=%h", modes)) modes = 0;
        if ($test$plusargs("absent")) target.absent = 1'b1;
        if ($test$plusargs("floating")) floating = 1'b1;
        target.set_factory(hs0[2:0], n10[6:0], rfreq0);

        for (run = 0; run < runs; run = run + 1) begin
            mode = modes[run * 4 +: 3];
            $display("RUN %0d", mode);
            if (run == 0) begin
                repeat (3) @(negedge clk);
                rst_n = 1'b1;
            end else begin
                @(negedge clk);
                start = 1'b1;
                repeat (10) @(negedge clk);
                start = 1'b0;
            end
            wait_end;
            if (^{ready, done, read_data} === 1'bx) $display("ERROR unknown outputs");
        end
        $display("FINISH");
        $finish;
    end
endmodule
