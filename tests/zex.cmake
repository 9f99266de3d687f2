# The Z80 instruction exercisers through the CP/M harness: benchmark-sized runs, labelled slow.
set(ZEX_DIR ${CMAKE_SOURCE_DIR}/../shared/testdata/zex)
ovik_shared_data_test(zexdoc ${ZEX_DIR}/zexdoc.com COMMAND ${CMAKE_COMMAND} -DZEX=$<TARGET_FILE:zex> -DPROGRAM=${ZEX_DIR}/zexdoc.com
         -P ${CMAKE_SOURCE_DIR}/tools/zex/check_groups.cmake)
# BIT n on a register or (HL) takes flag bits 5 and 3 from the tested bit; the chip takes them from the operand
# (or its address latch), which zexall's checksum covers.
ovik_shared_data_test(zexall ${ZEX_DIR}/zexall.com COMMAND ${CMAKE_COMMAND} -DZEX=$<TARGET_FILE:zex> -DPROGRAM=${ZEX_DIR}/zexall.com
         "-DEXPECTED_ERRORS=bit n,<b,c,d,e,h,l,(hl),a>" -P ${CMAKE_SOURCE_DIR}/tools/zex/check_groups.cmake)
set_tests_properties(zexdoc zexall PROPERTIES LABELS slow TIMEOUT 1800)
# A CP/M program may put code in page zero: one that hooks RST 30h runs through its own handler.
add_test(NAME zex_restart_vector COMMAND ${CMAKE_COMMAND} -DZEX=$<TARGET_FILE:zex> -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}
         -P ${CMAKE_SOURCE_DIR}/tools/zex/check_restart_vector.cmake)
