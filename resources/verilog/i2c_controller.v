// i2c_controller
//
// A stub kept with the Si570 controller files: it holds one clock_divider
// and has no outputs. No other module instantiates it; the working I2C
// master is i2c_bus_controller.
module i2c_controller (
    input iCLK,
    input iRST
);

    // The divided clock has no user in this stub.
    /* verilator lint_off UNUSEDSIGNAL */
    wire wI2C_CLK;
    /* verilator lint_on UNUSEDSIGNAL */

    clock_divider u_clock_divider (
        .iCLK    (iCLK),
        .iRST_n  (~iRST),
        .oCLK_OUT(wI2C_CLK)
    );

endmodule
