# Runs quartus_stub.tcl over many projects in one process. The list file
# holds one project a line: "<project.qsf> <project.sdc>". For each, prints
# "== <project.qsf>", then what the stub printed (its fault on stdout too),
# then "exit=<code>".
#
# Usage: tclsh quartus_stub_batch.tcl <list file>

set stub [file join [file dirname [file normalize [info script]]] quartus_stub.tcl]

proc stubExit {{code 0}} { return -code error "stub-exit $code" }
proc stubPuts {args} {
    if {[lindex $args 0] eq "-nonewline"} {
        set args [lrange $args 1 end]
        set newline 0
    } else {
        set newline 1
    }
    if {[llength $args] == 2} { set args [lrange $args 1 end] }
    if {$newline} { puts [lindex $args 0] } else { puts -nonewline [lindex $args 0] }
}

set list [open [lindex $argv 0]]
while {[gets $list line] >= 0} {
    if {$line eq ""} continue
    lassign $line qsf sdc
    puts "== $qsf"
    set child [interp create]
    $child eval [list set argv [list $qsf $sdc]]
    $child eval {set argc 2}
    interp alias $child exit {} stubExit
    interp alias $child puts {} stubPuts
    set code 0
    if {[catch {$child eval [list source $stub]} message]} {
        if {[regexp {^stub-exit ([0-9]+)$} $message - code]} {
        } else {
            puts "FAULT: $message"
            set code 3
        }
    }
    interp delete $child
    puts "exit=$code"
}
close $list
