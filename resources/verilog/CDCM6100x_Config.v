// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module CDCM6100x_Config(
  input clk_50m, input recal_n, input [3:0] desired_freq,
  output CLK_CE, output [2:0] CLK_OD, output [1:0] CLK_OS, output [1:0] CLK_PR, output CLK_RST_n);
  assign CLK_CE = 1'b0; assign CLK_OD = 3'd0; assign CLK_OS = 2'd0; assign CLK_PR = 2'd0; assign CLK_RST_n = 1'b0;
endmodule
