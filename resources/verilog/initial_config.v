// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module initial_config(input iCLK, input iRST_n, input iINITIAL_ENABLE, output oINITIAL_START);
  assign oINITIAL_START = 1'b0;
endmodule
