# The Z80 core over every single-step vector file; fails on any failure that the runner's known-differences
# table does not explain.
file(GLOB Z80_VECTOR_FILES ${CMAKE_SOURCE_DIR}/../shared/testdata/z80/*.json)
ovik_shared_data_test(z80_vectors ${CMAKE_SOURCE_DIR}/../shared/testdata/z80 COMMAND cpu-vectors --cpu z80 ${Z80_VECTOR_FILES})

# The last pass of a block repeat (the chip's final PC past the instruction) is compared whole: a recorded LDIR
# pass with BC = 1 passes, the same pass recorded with other flag bits 5 and 3 fails.
set(Z80_FINAL_PASS_DIR ${CMAKE_CURRENT_LIST_DIR}/tools/z80_vectors)
add_test(NAME z80_vectors_final_block_pass COMMAND cpu-vectors --cpu z80 ${Z80_FINAL_PASS_DIR}/ldir_final_pass.json)
add_test(NAME z80_vectors_final_block_pass_flags_compared
         COMMAND sh -c "out=$(\"$0\" --cpu z80 \"$1\"); status=$?; echo \"$out\"; test $status -eq 1 && echo \"$out\" | grep -q '^0 passed, 1 failed'"
                 $<TARGET_FILE:cpu-vectors> ${Z80_FINAL_PASS_DIR}/ldir_final_pass_wrong_flags.json)
