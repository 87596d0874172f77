# Sources a generated settings file (.qsf) and timing file (.sdc) with
# stand-ins for the vendor tool's commands. Each stand-in accepts only the
# options these files may use; anything else is an error. Afterwards it checks
# that no FPGA location is assigned twice, that no pin gets two locations or two
# I/O standards, that every located pin has an I/O standard, and that the timing
# constraints only refer to clocks they created.
#
# Usage: tclsh quartus_stub.tcl <project.qsf> <project.sdc>
# Prints "locations=<n> standards=<n> clocks=<n> sdc_file=<name>" and exits 0,
# or prints the first fault to stderr and exits 1.

if {[llength $argv] != 2} {
    puts stderr "usage: tclsh quartus_stub.tcl <project.qsf> <project.sdc>"
    exit 2
}
lassign $argv qsfFile sdcFile

proc fail {message} {
    puts stderr "FAULT: $message"
    exit 1
}

# A bus member such as LED[0] makes Tcl run the "command" 0; the vendor tool
# reads it as the bit index, so give the brackets back.
proc unknown {name args} {
    if {[llength $args] == 0 && [regexp {^[0-9]+$} $name]} {
        return "\[$name\]"
    }
    fail "unknown command: $name $args"
}

set ioStandards {
    "1.5 V" "1.5-V HSTL Class I" "1.5-V HSTL Class II" "1.8 V" "1.8-V HSTL Class I" "1.8-V HSTL Class II"
    "2.5 V" "3.3-V LVCMOS" "3.3-V LVTTL" "Differential 1.5-V HSTL Class I" "Differential 1.5-V HSTL Class II"
    "Differential 1.5-V SSTL Class I" "Differential 1.5-V SSTL Class II" "Differential 1.8-V HSTL Class I"
    "Differential 1.8-V HSTL Class II" "Differential 1.8-V SSTL Class I" "Differential 1.8-V SSTL Class II"
    "Differential 2.5-V SSTL Class I" "Differential 2.5-V SSTL Class II" "Differential LVPECL" "LVDS"
    "LVDS_E_1R" "LVDS_E_3R" "mini-LVDS" "mini-LVDS_E_1R" "RSDS" "RSDS_E_1R" "SSTL-15 Class I" "SSTL-15 Class II"
    "SSTL-18 Class I" "SSTL-18 Class II" "SSTL-2 Class I" "SSTL-2 Class II" "1.4-V PCML" "1.5-V PCML" "HCSL"
    "3.0-V PCI" "3.0-V PCI-X" "1.2 V" "1.2-V HSTL Class I" "1.2-V HSTL Class II" "1.2-V HSUL"
    "Differential 1.2-V HSTL Class I" "Differential 1.2-V HSTL Class II" "Differential 1.2-V HSUL"
    "1.5 V Schmitt Trigger" "1.8 V Schmitt Trigger" "2.5 V Schmitt Trigger" "3.3 V Schmitt Trigger" "SSTL-15"
    "Differential 1.5-V SSTL" "HSSI Differential I/O"
}

# Global settings the generator and the boards' extra assignments write.
set globalNames {
    FAMILY DEVICE TOP_LEVEL_ENTITY ORIGINAL_QUARTUS_VERSION LAST_QUARTUS_VERSION PROJECT_CREATION_TIME_DATE
    DEVICE_FILTER_PACKAGE DEVICE_FILTER_PIN_COUNT DEVICE_FILTER_SPEED_GRADE SDC_FILE
    CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION RESERVE_DATA0_AFTER_CONFIGURATION
    RESERVE_DATA1_AFTER_CONFIGURATION RESERVE_FLASH_NCE_AFTER_CONFIGURATION RESERVE_DCLK_AFTER_CONFIGURATION
    STRATIX_DEVICE_IO_STANDARD AUTO_RESTART_CONFIGURATION ENABLE_CONFIGURATION_PINS ENABLE_BOOT_SEL_PIN
    MIN_CORE_JUNCTION_TEMP MAX_CORE_JUNCTION_TEMP
}
set instanceNames {
    IO_STANDARD XCVR_REFCLK_PIN_TERMINATION XCVR_IO_PIN_TERMINATION INPUT_TERMINATION VIRTUAL_PIN
    IO_MAXIMUM_TOGGLE_RATE
}

array set global {}
array set pinOfLocation {}   ;# upper-case location -> pin
array set locationOfPin {}   ;# pin -> location
array set standardOfPin {}   ;# pin -> I/O standard
array set clocks {}          ;# clock name -> target

# --- settings file ------------------------------------------------------------

proc set_global_assignment {args} {
    global globalNames global
    if {[llength $args] != 3 || [lindex $args 0] ne "-name"} {
        fail "set_global_assignment $args"
    }
    lassign $args - name value
    if {$name ni $globalNames} { fail "unexpected global assignment $name" }
    if {[info exists global($name)]} { fail "global assignment $name given twice" }
    set global($name) $value
}

proc set_location_assignment {args} {
    global pinOfLocation locationOfPin
    if {[llength $args] != 3 || [lindex $args 1] ne "-to"} {
        fail "set_location_assignment $args"
    }
    lassign $args location - pin
    if {![regexp {^PIN_([A-Za-z0-9]+)$} $location - site]} { fail "bad location $location for $pin" }
    if {$pin eq ""} { fail "location $location without a pin" }
    set key [string toupper $site]
    if {[info exists pinOfLocation($key)]} {
        fail "location $site assigned to $pinOfLocation($key) and to $pin"
    }
    if {[info exists locationOfPin($pin)]} { fail "pin $pin located twice" }
    set pinOfLocation($key) $pin
    set locationOfPin($pin) $site
}

proc set_instance_assignment {args} {
    global instanceNames ioStandards standardOfPin
    if {[llength $args] != 5 || [lindex $args 0] ne "-name" || [lindex $args 3] ne "-to"} {
        fail "set_instance_assignment $args"
    }
    lassign $args - name value - pin
    if {$name ni $instanceNames} { fail "unexpected instance assignment $name" }
    if {$pin eq ""} { fail "$name without a pin" }
    if {$name eq "IO_STANDARD"} {
        if {$value ni $ioStandards} { fail "unknown I/O standard \"$value\" for $pin" }
        if {[info exists standardOfPin($pin)]} { fail "pin $pin has two I/O standards" }
        set standardOfPin($pin) $value
    }
}

# --- timing file -------------------------------------------------------------

proc get_ports {args} {
    if {[llength $args] != 1 || [lindex $args 0] eq ""} { fail "get_ports $args" }
    return [lindex $args 0]
}

proc derive_pll_clocks {args} {
    if {[llength $args] != 0} { fail "derive_pll_clocks $args" }
}

proc derive_clock_uncertainty {args} {
    if {[llength $args] != 0} { fail "derive_clock_uncertainty $args" }
}

proc create_clock {args} {
    global clocks
    set period ""
    set name ""
    set targets {}
    for {set i 0} {$i < [llength $args]} {incr i} {
        set a [lindex $args $i]
        switch -- $a {
            -period { set period [lindex $args [incr i]] }
            -name { set name [lindex $args [incr i]] }
            default {
                if {[string match -* $a]} { fail "create_clock option $a" }
                lappend targets $a
            }
        }
    }
    if {![regexp {^[0-9]+(\.[0-9]+)?(ns| MHz)?$} $period]} { fail "create_clock period \"$period\"" }
    if {[llength $targets] != 1} { fail "create_clock needs one target: $args" }
    if {$name eq ""} { set name [lindex $targets 0] }
    if {[info exists clocks($name)]} { fail "clock $name created twice" }
    set clocks($name) [lindex $targets 0]
}

proc io_delay {command args} {
    global clocks
    set clock ""
    set values {}
    for {set i 0} {$i < [llength $args]} {incr i} {
        set a [lindex $args $i]
        switch -- $a {
            -max - -min - -clock_fall {}
            -clock { set clock [lindex $args [incr i]] }
            default {
                if {[regexp {^-[a-z]} $a]} { fail "$command option $a" }
                lappend values $a
            }
        }
    }
    if {$clock eq ""} { fail "$command without -clock" }
    if {![info exists clocks($clock)]} { fail "$command refers to clock $clock, which is not created" }
    if {[llength $values] != 2 || ![string is double -strict [lindex $values 0]]} {
        fail "$command needs a delay and a target: $args"
    }
}

proc set_input_delay {args} { io_delay set_input_delay {*}$args }
proc set_output_delay {args} { io_delay set_output_delay {*}$args }

# --- run -----------------------------------------------------------------------

if {[catch {source $qsfFile} message]} { fail "settings file: $message" }
foreach required {FAMILY DEVICE TOP_LEVEL_ENTITY SDC_FILE} {
    if {![info exists global($required)]} { fail "no $required" }
}
foreach pin [array names locationOfPin] {
    if {![string match *~* $pin] && ![info exists standardOfPin($pin)]} {
        fail "pin $pin is located but has no I/O standard"
    }
}
if {[catch {source $sdcFile} message]} { fail "timing file: $message" }

puts "locations=[array size locationOfPin] standards=[array size standardOfPin] clocks=[array size clocks]\
sdc_file=$global(SDC_FILE)"
exit 0
