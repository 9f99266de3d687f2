# The Z80 core over every single-step vector file; fails on any failure that the runner's known-differences
# table does not explain.
file(GLOB Z80_VECTOR_FILES ${CMAKE_SOURCE_DIR}/../shared/testdata/z80/*.json)
add_test(NAME z80_vectors COMMAND cpu-vectors --cpu z80 ${Z80_VECTOR_FILES})
