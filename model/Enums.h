// Codes shared by the whole program: boards, connector types, master slots,
// pin directions, I/O standards, voltage classes and daughter-card ids. They
// are stored in configuration records (.cfg files), so their values are fixed.
#pragma once

#include <cstdint>

// Fixed-width aliases. u8 is the underlying type of most code sets below, so each code fits one
// byte of a record; i32 carries the master slot ids.
typedef uint8_t u8;
typedef int32_t i32;

// ---------------------------------------------------------------------------
// Boards
typedef u8 MAINBOARD_ID;
// Board codes run from 1 to 29 without gaps, then jump to 50, 100 and 101. Code 0 is not a board,
// and values must keep their numbers because stored records hold them.
enum : u8 {
    MAINBOARD_QUENLO = 1,
    MAINBOARD_DRUMAK = 2,
    MAINBOARD_HAVRIN = 3,
    MAINBOARD_JOSTEL = 4,
    MAINBOARD_LUMBRID = 5,
    MAINBOARD_MORVATH = 6,
    MAINBOARD_NELLOX_X2 = 7,
    MAINBOARD_NELLOX_X1 = 8,
    MAINBOARD_ORRIMET = 9,
    MAINBOARD_ROVANY = 10,
    MAINBOARD_TAVREL = 11,
    MAINBOARD_STRELK = 12,
    MAINBOARD_FENWYR = 13,
    MAINBOARD_WENDRIP = 14,
    MAINBOARD_TUSVOR = 15,
    MAINBOARD_ULVARAN = 16,
    MAINBOARD_ULVARAN2 = 17,
    MAINBOARD_VESSAMOR = 18,
    MAINBOARD_YARLOCK = 19,
    MAINBOARD_ZEPHANE = 20,
    MAINBOARD_ABRISK = 21,
    MAINBOARD_BELVARN = 22,
    MAINBOARD_ELVERIN = 23,
    MAINBOARD_ELVERIN_HDMI = 24,
    MAINBOARD_CORVALE = 25,
    MAINBOARD_DUNMOTH = 26,
    MAINBOARD_TAMBLIN = 27,
    MAINBOARD_GRISTANE = 28,
    MAINBOARD_HOLLENT = 29,
    MAINBOARD_PASHTEL = 50,
    MAINBOARD_KORVANE = 100,
    MAINBOARD_SORVINT = 101,
};

// ---------------------------------------------------------------------------
// Connector types
typedef u8 CONNECTOR_TYPE;
// Connector kinds of a port or card; 0 marks no connector. The SODIMM and FMC kinds each come as
// two separate codes.
enum : u8 {
    CONNECTOR_NONE = 0,
    CONNECTOR_HSMC = 1,
    CONNECTOR_KVIR = 2,
    CONNECTOR_GPIO40 = 3,
    CONNECTOR_GPIO80 = 4,
    CONNECTOR_DDR2_SODIMM = 5,
    CONNECTOR_DDR3_SODIMM = 6,
    CONNECTOR_FMC_HPC = 7,
    CONNECTOR_FMC_LPC = 8,
};

// Pin counts per connector kind. This enum has no fixed underlying type because 400 does not fit
// in u8. No count is listed here for GPIO80 or FMC_LPC.
enum {
    GPIO_PIN_NUM = 40,
    HSMC_PIN_NUM = 160,
    KVIR_PIN_NUM = 180,
    DDR2_SODIMM_PIN_NUM = 200,
    DDR3_SODIMM_PIN_NUM = 204,
    FMC_HPC_PIN_NUM = 400,
};

// ---------------------------------------------------------------------------
// Master slot ids: how a board form finds the master connector of an
// expansion connector again.
typedef i32 MASTER_CONN_ID;
// Slot ids are 32-bit and not contiguous: 4 and 5 are unused, and the HSMC and KVIR letter ranges
// overlap.
enum : i32 {
    MASTER_CONN_DDR2_SODIMM = 1,
    MASTER_CONN_DDR2_SODIMM_0 = 2,
    MASTER_CONN_DDR2_SODIMM_1 = 3,
    MASTER_CONN_KVIR_1 = 6,
    MASTER_CONN_KVIR_23 = 7,
    MASTER_CONN_HSMC_A = 8,
    MASTER_CONN_HSMC_B = 9,
    MASTER_CONN_HSMC_C = 10,
    MASTER_CONN_HSMC_D = 11,
    MASTER_CONN_HSMC_E = 12,
    MASTER_CONN_HSMC_F = 13,
    // KVIR_A and KVIR_B reuse the values of HSMC_E and HSMC_F (12 and 13). A value alone cannot
    // tell the two names apart, and a switch cannot hold both as case labels.
    MASTER_CONN_KVIR_A = 12,
    MASTER_CONN_KVIR_B = 13,
    MASTER_CONN_KVIR_C = 14,
    MASTER_CONN_KVIR_D = 15,
    MASTER_CONN_GPIO_0 = 16,
    MASTER_CONN_GPIO_1 = 17,
    MASTER_CONN_GPIO_0_1 = 18,
    MASTER_CONN_DDR3_SODIMM = 19,
    MASTER_CONN_FMC_A = 20,
    MASTER_CONN_FMC_B = 21,
    MASTER_CONN_FMC_C = 22,
    MASTER_CONN_FMC_D = 23,
    MASTER_CONN_DDR3_SODIMM_A = 24,
    MASTER_CONN_DDR3_SODIMM_B = 25,
};

// ---------------------------------------------------------------------------
// Pin directions, seen from the FPGA.
typedef u8 PIN_DIRECTION;
// Direction codes are stored per pin. Since 0 is the empty slot, a zero-filled pin table reads as
// all slots unused.
enum : u8 {
    PIN_DIR_NONE = 0,         // slot not used
    PIN_DIR_INOUT = 1,
    PIN_DIR_INPUT = 2,
    PIN_DIR_OUTPUT = 3,
    PIN_DIR_UNSPECIFIED = 4,  // placeholder of a master connector: the card decides
};

// ---------------------------------------------------------------------------
// I/O standards: codes 0 to 51 index the vendor tool's standard names
// (TPin::IoStandardName). The named constants are the ones the tables use.
typedef u8 IO_STANDARD;
// Codes 0 to 51 are contiguous and index the tool's name list by value, so inserting a code would
// shift every name after it.
enum : u8 {
    IOSTD_1V5 = 0,
    IOSTD_1V5_HSTL_I = 1,
    IOSTD_1V5_HSTL_II = 2,
    IOSTD_1V8 = 3,
    IOSTD_1V8_HSTL_I = 4,
    IOSTD_1V8_HSTL_II = 5,
    IOSTD_2V5 = 6,
    IOSTD_3V3_LVCMOS = 7,
    IOSTD_3V3_LVTTL = 8,
    IOSTD_DIFF_1V5_HSTL_I = 9,
    IOSTD_DIFF_1V5_HSTL_II = 10,
    IOSTD_DIFF_1V5_SSTL_I = 11,
    IOSTD_DIFF_1V5_SSTL_II = 12,
    IOSTD_DIFF_1V8_HSTL_I = 13,
    IOSTD_DIFF_1V8_HSTL_II = 14,
    IOSTD_DIFF_1V8_SSTL_I = 15,
    IOSTD_DIFF_1V8_SSTL_II = 16,
    IOSTD_DIFF_2V5_SSTL_I = 17,
    IOSTD_DIFF_2V5_SSTL_II = 18,
    IOSTD_DIFF_LVPECL = 19,
    IOSTD_LVDS = 20,
    IOSTD_LVDS_E_1R = 21,
    IOSTD_LVDS_E_3R = 22,
    IOSTD_MINI_LVDS = 23,
    IOSTD_MINI_LVDS_E_1R = 24,
    IOSTD_RSDS = 25,
    IOSTD_RSDS_E_1R = 26,
    IOSTD_SSTL15_I = 27,
    IOSTD_SSTL15_II = 28,
    IOSTD_SSTL18_I = 29,
    IOSTD_SSTL18_II = 30,
    IOSTD_SSTL2_I = 31,
    IOSTD_SSTL2_II = 32,
    IOSTD_1V4_PCML = 33,
    IOSTD_1V5_PCML = 34,
    IOSTD_HCSL = 35,
    IOSTD_3V0_PCI = 36,
    IOSTD_3V0_PCIX = 37,
    IOSTD_1V2 = 38,
    IOSTD_1V2_HSTL_I = 39,
    IOSTD_1V2_HSTL_II = 40,
    IOSTD_1V2_HSUL = 41,
    IOSTD_DIFF_1V2_HSTL_I = 42,
    IOSTD_DIFF_1V2_HSTL_II = 43,
    IOSTD_DIFF_1V2_HSUL = 44,
    IOSTD_1V5_SCHMITT = 45,
    IOSTD_1V8_SCHMITT = 46,
    IOSTD_2V5_SCHMITT = 47,
    IOSTD_3V3_SCHMITT = 48,
    IOSTD_SSTL15 = 49,
    IOSTD_DIFF_1V5_SSTL = 50,
    IOSTD_HSSI_DIFF = 51,
    // 53 is not one of the indexed codes 0..51 (52 is unused), so the placeholder is never one of
    // the real standards.
    IOSTD_UNSPECIFIED = 53,  // placeholder slot: the card's standard stays
};

// ---------------------------------------------------------------------------
// Voltage classes of cards and connector ports.
typedef u8 VOLTAGE_CLASS;
// Voltage classes rise with the value, from 1.5 V at 0 to 3.3 V at 4; 0 is a real class here, not
// an empty value.
enum : u8 {
    VOLTAGE_1V5 = 0,
    VOLTAGE_1V8 = 1,
    VOLTAGE_2V5 = 2,
    VOLTAGE_3V0 = 3,
    VOLTAGE_3V3 = 4,
};

// ---------------------------------------------------------------------------
// Daughter cards and memory modules.
typedef u8 DAUGHTER_ID;
// Card ids and memory-module ids (9 and 38) share one byte code space. 0 means no card, which
// IsCardOrNone accepts alongside real cards.
enum : u8 {
    DAUGHTER_NONE = 0,
    DAUGHTER_GPIO_DEFAULT = 1,
    DAUGHTER_HSMC_DEFAULT = 2,
    DAUGHTER_HSMC_DEFAULT_XCVR = 3,
    DAUGHTER_HSMC_LVDS_DEFAULT = 4,
    DAUGHTER_KVIR_DEFAULT = 5,
    DAUGHTER_DVI = 6,
    DAUGHTER_ETHERNET = 7,
    DAUGHTER_WPX = 8,
    DAUGHTER_DDR2_SODIMM = 9,
    DAUGHTER_QOR_HSMC = 10,
    DAUGHTER_QOR_GPIO = 11,
    DAUGHTER_VX8 = 12,
    DAUGHTER_PUJ = 13,
    DAUGHTER_KYV = 14,
    DAUGHTER_HDMI = 15,
    DAUGHTER_BRQ_KVIR = 16,
    DAUGHTER_BRQ_HSMC = 17,
    DAUGHTER_HSMC_DEBUG = 18,
    DAUGHTER_HSMC_LOOPBACK = 19,
    DAUGHTER_KVIR_LOOPBACK = 20,
    DAUGHTER_SFP = 21,
    DAUGHTER_SDI = 22,
    DAUGHTER_SATA = 23,
    DAUGHTER_OBN = 24,
    DAUGHTER_OBN_NATIVE = 25,
    DAUGHTER_YOK = 26,
    DAUGHTER_ZEL = 27,
    DAUGHTER_KEJ = 28,
    DAUGHTER_RUX = 29,
    DAUGHTER_GWE = 30,
    DAUGHTER_HDMI_TX = 31,
    DAUGHTER_HDMI_RX = 32,
    DAUGHTER_CAMERA_LINK_RX = 33,
    DAUGHTER_WOV = 34,
    DAUGHTER_ZIB = 35,
    DAUGHTER_RUX2 = 36,
    DAUGHTER_HSMC_LOOPBACK_XCVR = 37,
    DAUGHTER_DDR3_SODIMM = 38,
    DAUGHTER_FMC_HPC_DEFAULT = 39,
    DAUGHTER_FMC_HPC_VITA = 40,
    DAUGHTER_FMC_HPC_VITA_XCVR = 41,
    DAUGHTER_FMC_HPC_ALTERA = 42,
    DAUGHTER_FMC_HPC_ALTERA_XCVR = 43,
    DAUGHTER_FMC_YOK = 44,
    DAUGHTER_FMC_SDI_12G = 45,
    DAUGHTER_FYR = 46,
    DAUGHTER_HSMC_LVDS_CROSSOVER = 47,
    DAUGHTER_BRQ_VX8_J2 = 48,
    DAUGHTER_BRQ_VX8_J3 = 49,
    DAUGHTER_BRQ_VX8_BOTH = 50,
    DAUGHTER_FYRC = 51,
    DAUGHTER_NOVQ = 52,
    DAUGHTER_FYR2 = 53,
    DAUGHTER_ARDUINO_DIGITAL = 54,
    DAUGHTER_BBB_DEFAULT = 55,
    DAUGHTER_BBB_WIFI_BLE = 56,
    DAUGHTER_BBB_MODE7 = 57,
    // 58 is skipped. The voltage variants of the default GPIO and HSMC cards take 59 to 70, and
    // the 3.0 V ones come last at 69 and 70.
    DAUGHTER_GPIO_DEFAULT_2V5 = 59,
    DAUGHTER_GPIO_DEFAULT_1V8 = 60,
    DAUGHTER_GPIO_DEFAULT_1V5 = 61,
    DAUGHTER_HSMC_DEFAULT_3V3 = 62,
    DAUGHTER_HSMC_DEFAULT_1V8 = 63,
    DAUGHTER_HSMC_DEFAULT_1V5 = 64,
    DAUGHTER_HSMC_DEFAULT_3V3_XCVR = 65,
    DAUGHTER_HSMC_DEFAULT_3V0_XCVR = 66,
    DAUGHTER_HSMC_DEFAULT_1V8_XCVR = 67,
    DAUGHTER_HSMC_DEFAULT_1V5_XCVR = 68,
    DAUGHTER_GPIO_DEFAULT_3V0 = 69,
    DAUGHTER_HSMC_DEFAULT_3V0 = 70,
};
