// Runs a top module made of a board's clock-chip blocks (module top, with
// the ports of the Stratix V boards) against the device models, with short
// delays set by defparam. Defines: HAS_EXT_PLL, HAS_SI570, HAS_CDCM for the
// blocks the top holds. Prints the models' lines, then "CDCM <pr> <od> <os>
// <ce> <rst_n>" and "SI570 done=<d>" as they stand at the end, and "FINISH".
module board_top_tb;
    reg        clk = 1'b0;
    reg        rst_n = 1'b0;
    wire       pll_scl, pll_sda, clock_scl, clock_sda;
    wire       ce, rst;
    wire [2:0] od;
    wire [1:0] os, pr;

    pullup (pll_sda);
    pullup (clock_sda);

    always #10 clk = ~clk;

    top dut (
        .OSC_50_B3B (clk),
        .CPU_RESET_n(rst_n),
        .PLL_SCL    (pll_scl),
        .PLL_SDA    (pll_sda),
        .CLOCK_SCL  (clock_scl),
        .CLOCK_SDA  (clock_sda),
        .CLK_CE     (ce),
        .CLK_OD     (od),
        .CLK_OS     (os),
        .CLK_PR     (pr),
        .CLK_RST_n  (rst)
    );

`ifdef HAS_EXT_PLL
    defparam dut.ext_pll_ctrl_Inst.CLK_DIV = 2;
    ext_pll_device device (.sclk(pll_scl), .sdat(pll_sda));
`endif
`ifdef HAS_SI570
    defparam dut.si570_controller_inst.I2C_HALF_PERIOD = 2;
    defparam dut.si570_controller_inst.START_DELAY = 50;
    si570_i2c_target target (.scl(clock_scl), .sda(clock_sda));
    initial target.set_factory(3'd1, 7'd9, 38'h2BC0C7EAB);   // 100 MHz: HS_DIV 5, N1 10
`endif
`ifdef HAS_CDCM
    defparam dut.CDCM61004_Config_inst.RESET_CYCLES = 20;
`endif

    initial begin
        repeat (3) @(negedge clk);
        rst_n = 1'b1;
        repeat (20000) @(negedge clk);
`ifdef HAS_CDCM
        $display("CDCM %b %b %b %b %b", pr, od, os, ce, rst);
`endif
`ifdef HAS_SI570
        $display("SI570 done=%0d", dut.si570_controller_inst.oSI570_ONE_CLK_CONFIG_DONE);
`endif
        $display("FINISH");
        $finish;
    end
endmodule
