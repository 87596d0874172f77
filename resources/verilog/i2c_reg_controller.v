// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module i2c_reg_controller(input iCLK, input iRST_n);
endmodule
