# The whole mix68k run (200 million instructions) on the general 68000-family core through run68k, checked against
# the checksum its README gives. Long: labelled slow.
ovik_shared_data_test(m68020_mix68k_full ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin
         COMMAND run68k --cpu 68020 --step ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin --read 0x10F000 --read 0x10F004)
set_tests_properties(m68020_mix68k_full PROPERTIES LABELS slow
                     PASS_REGULAR_EXPRESSION "instructions: 200225805\n.*0x10F000: 0xA3684783\n0x10F004: 0x0000B66C")
# The general core as its 68000 model, in slices.
ovik_shared_data_test(m68020_mix68k_68000_model_sliced ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin
         COMMAND run68k --cpu 68000 --core general ${CMAKE_SOURCE_DIR}/../shared/bench/mix68k.bin --read 0x10F000 --read 0x10F004)
set_tests_properties(m68020_mix68k_68000_model_sliced PROPERTIES LABELS slow
                     PASS_REGULAR_EXPRESSION "0x10F000: 0xA3684783\n0x10F004: 0x0000B66C")
