// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module si570_controller(
  input iCLK, input iRST_n, input iStart, input [2:0] iFREQ_MODE,
  output oController_Ready, output I2C_CLK, inout I2C_DATA,
  output [7:0] oREAD_Data, output oSI570_ONE_CLK_CONFIG_DONE);
  assign oController_Ready = 1'b0; assign I2C_CLK = 1'b1; assign I2C_DATA = 1'bz;
  assign oREAD_Data = 8'd0; assign oSI570_ONE_CLK_CONFIG_DONE = 1'b0;
endmodule
