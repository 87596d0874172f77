// PLACEHOLDER: ports only, no function yet. The working controller replaces this file.
module i2c_bus_controller(input iCLK, input iRST_n);
endmodule
