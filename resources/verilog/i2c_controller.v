// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module i2c_controller(input iCLK, input iRST);
  wire unused_clk;
  clock_divider u_div(.iCLK(iCLK), .iRST_n(~iRST), .oCLK_OUT(unused_clk));
endmodule
