# The Z80 core over every single-step vector file; fails on any failure that the runner's known-differences
# table does not explain.
file(GLOB Z80_VECTOR_FILES ${CMAKE_SOURCE_DIR}/../shared/testdata/z80/*.json)
ovik_shared_data_test(z80_vectors ${CMAKE_SOURCE_DIR}/../shared/testdata/z80 COMMAND cpu-vectors --cpu z80 ${Z80_VECTOR_FILES})
