# Runs zex on a small CP/M program that hooks the RST 30h vector in page zero and prints through its own
# handler: the run must end normally, with the handler's text.
# Usage: cmake -DZEX=... -DWORK_DIR=... -P check_restart_vector.cmake
#   0100 LD A,0xC3; LD (0x0030),A; LD HL,0x0114; LD (0x0031),HL   JP 0x0114 at 0x0030
#   010B LD SP,0xF000; RST 30h; JP 0x0000
#   0114 LD C,9; LD DE,0x011D; CALL 5; RET                        the handler
#   011D "hooked$"                    (written below as printf octal escapes)
set(program "${WORK_DIR}/restart_vector.com")
execute_process(COMMAND printf
  "\\076\\303\\062\\060\\000\\041\\024\\001\\042\\061\\000\\061\\000\\360\\367\\303\\000\\000\\000\\000\\016\\011\\021\\035\\001\\315\\005\\000\\311hooked$"
  OUTPUT_FILE ${program} RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "cannot write ${program}")
endif()
set(PROGRAM ${program})
set(FINISHED "^hooked")
include(${CMAKE_CURRENT_LIST_DIR}/check_groups.cmake)
