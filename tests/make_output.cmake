# `make build` on a built tree says only what the build says: no make printing every folder it enters.
add_test(NAME ovik_make_build_prints_no_folder_lines
         COMMAND sh -c "out=$(cd \"$0\" && env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make build BUILD=\"$1\" BUILD_TYPE=\"$2\" JOBS=1 2>&1); status=$?; echo \"$out\"; test $status -eq 0 && ! echo \"$out\" | grep -q 'Entering directory\\|Leaving directory'"
                 ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${CMAKE_BUILD_TYPE})
