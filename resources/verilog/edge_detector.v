// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module edge_detector(input iCLK, input iRST_n, input iIn, output oRISING_EDGE, output oFALLING_EDGE, output oDEBOUNCE_OUT, output [15:0] rCNT);
  assign oRISING_EDGE = 1'b0; assign oFALLING_EDGE = 1'b0; assign oDEBOUNCE_OUT = iIn; assign rCNT = 16'd0;
endmodule
