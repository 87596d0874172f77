// I2C target model of an Si570 for the test benches: answers at ADDR with
// 256 byte registers (register pointer set by the first byte of a write,
// auto-increment on reads and writes), keeps a factory copy of registers
// 7..12 and restores it on RECALL (register 135 bit 0), which reads back as
// set once before it clears. Every write is printed as "W <reg> <hex>", every
// byte read as "R <reg> <hex>"; NewFreq (135 bit 6) and Freeze DCO (137 bit 4)
// are also printed, and registers 7..12 written while the DCO is not frozen
// print an "ERROR" line. With absent set the model never acknowledges.
module si570_i2c_target #(
    parameter [6:0] ADDR = 7'h55
) (
    input scl,
    inout sda
);
    reg [7:0] regs [0:255];
    reg [7:0] nvm [7:12];
    reg       absent;
    reg       sda_low;
    assign sda = sda_low ? 1'b0 : 1'bz;

    reg       active;       // addressed and inside a transfer
    reg       in_addr;      // next byte is the address byte
    reg       reading;      // we send data
    reg       read_next;    // after the address ACK we send data
    reg       master_nack;
    reg       have_ptr;
    reg [3:0] bitcnt;
    reg [7:0] sh;
    reg [7:0] ptr;
    reg       recall_pending;
    integer   i;

    initial begin
        for (i = 0; i < 256; i = i + 1) regs[i] = 8'h00;
        absent = 1'b0;
        sda_low = 1'b0;
        active = 1'b0;
        in_addr = 1'b0;
        reading = 1'b0;
        read_next = 1'b0;
        master_nack = 1'b0;
        have_ptr = 1'b0;
        bitcnt = 4'd0;
        sh = 8'd0;
        ptr = 8'd0;
        recall_pending = 1'b0;
    end

    // Sets the factory start-up setting (and the live registers).
    task set_factory(input [2:0] hs_code, input [6:0] n1_code, input [37:0] rfreq);
        begin
            nvm[7]  = {hs_code, n1_code[6:2]};
            nvm[8]  = {n1_code[1:0], rfreq[37:32]};
            nvm[9]  = rfreq[31:24];
            nvm[10] = rfreq[23:16];
            nvm[11] = rfreq[15:8];
            nvm[12] = rfreq[7:0];
            for (i = 7; i <= 12; i = i + 1) regs[i] = nvm[i];
        end
    endtask

    task write_reg(input [7:0] r, input [7:0] d);
        begin
            $display("W %0d %02x", r, d);
            if (r >= 8'd7 && r <= 8'd12 && !regs[137][4])
                $display("ERROR frequency register %0d written while the DCO runs", r);
            regs[r] = d;
            if (r == 8'd135) begin
                if (d[0]) begin
                    for (i = 7; i <= 12; i = i + 1) regs[i] = nvm[i];
                    recall_pending = 1'b1;
                end
                if (d[6]) begin
                    $display("NEWFREQ frozen=%0d", regs[137][4]);
                    regs[135][6] = 1'b0;
                end
            end
        end
    endtask

    function [7:0] read_reg(input [7:0] r);
        begin
            read_reg = regs[r];
            if (r == 8'd135 && recall_pending) begin
                read_reg[0] = 1'b1;
                recall_pending = 1'b0;
                regs[135][0] = 1'b0;
            end else if (r == 8'd135) begin
                read_reg[0] = 1'b0;
            end
        end
    endfunction

    // START or repeated START.
    always @(negedge sda) if (scl === 1'b1) begin
        active = 1'b1;
        in_addr = 1'b1;
        reading = 1'b0;
        read_next = 1'b0;
        bitcnt = 4'd0;
        sda_low = 1'b0;
    end

    // STOP.
    always @(posedge sda) if (scl === 1'b1) begin
        active = 1'b0;
        reading = 1'b0;
        sda_low = 1'b0;
        have_ptr = 1'b0;
    end

    always @(posedge scl) if (active) begin
        if (bitcnt < 4'd8) begin
            if (!reading) sh = {sh[6:0], (sda === 1'b0) ? 1'b0 : 1'b1};
            bitcnt = bitcnt + 4'd1;
        end else begin
            if (reading) master_nack = (sda !== 1'b0);
            bitcnt = 4'd9;
        end
    end

    always @(negedge scl) if (active) begin
        if (bitcnt == 4'd8 && !reading) begin
            // A byte received: take it and acknowledge.
            if (in_addr) begin
                if (sh[7:1] == ADDR && !absent) begin
                    in_addr = 1'b0;
                    read_next = sh[0];
                    sda_low = 1'b1;
                end else begin
                    active = 1'b0;
                end
            end else begin
                if (!have_ptr) begin
                    ptr = sh;
                    have_ptr = 1'b1;
                end else begin
                    write_reg(ptr, sh);
                    ptr = ptr + 8'd1;
                end
                sda_low = 1'b1;
            end
        end else if (bitcnt == 4'd8 && reading) begin
            sda_low = 1'b0;             // the master acknowledges
        end else if (bitcnt == 4'd9) begin
            bitcnt = 4'd0;
            sda_low = 1'b0;
            if (read_next || (reading && !master_nack)) begin
                read_next = 1'b0;
                reading = 1'b1;
                sh = read_reg(ptr);
                $display("R %0d %02x", ptr, sh);
                ptr = ptr + 8'd1;
                sda_low = ~sh[7];
            end else if (reading) begin
                active = 1'b0;          // NACK: the master ends with STOP
                reading = 1'b0;
            end
        end else if (reading && bitcnt < 4'd8) begin
            sda_low = ~sh[7 - bitcnt];
        end
    end
endmodule
