// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module ext_pll_ctrl(
  input osc_50, input rstn,
  input [3:0] clk1_set_wr, output [3:0] clk1_set_rd,
  input [3:0] clk2_set_wr, output [3:0] clk2_set_rd,
  input [3:0] clk3_set_wr, output [3:0] clk3_set_rd,
  input conf_wr, input conf_rd, output conf_ready,
  output max_sclk, inout max_sdat);
  assign clk1_set_rd = 4'd0; assign clk2_set_rd = 4'd0; assign clk3_set_rd = 4'd0;
  assign conf_ready = 1'b0; assign max_sclk = 1'b1; assign max_sdat = 1'bz;
endmodule
