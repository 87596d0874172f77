// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module clock_divider(input iCLK, input iRST_n, output oCLK_OUT);
  assign oCLK_OUT = iCLK;
endmodule
