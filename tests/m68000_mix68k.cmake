# The whole mix68k run (200 million instructions) on the fast 68000 core through run68k, checked against the
# checksum its README gives. Long: labelled slow.
ovik_shared_data_test(m68000_mix68k_full ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin
         COMMAND run68k --cpu 68000 --step ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin --read 0x10F000 --read 0x10F004)
set_tests_properties(m68000_mix68k_full PROPERTIES LABELS slow
                     PASS_REGULAR_EXPRESSION "instructions: 200225805\ncycles: 2330406490\n.*0x10F000: 0xA3684783\n0x10F004: 0x0000B66C")
# The same run in slices, as a board runs the core: the STOP ends it with the same results and the same
# cycles run, though the core counts the STOP's slice whole.
ovik_shared_data_test(m68000_mix68k_sliced ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin
         COMMAND run68k --cpu 68000 ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin --read 0x10F000 --read 0x10F004)
set_tests_properties(m68000_mix68k_sliced PROPERTIES LABELS slow
                     PASS_REGULAR_EXPRESSION "cycles: 2330406490\n.*0x10F000: 0xA3684783\n0x10F004: 0x0000B66C")
