# The project configures wherever it is checked out, under a folder named like one of its own (fuzz) too.
# The copy takes every top-level entry but the build folders.
add_test(NAME ovik_configures_under_a_fuzz_folder
         COMMAND sh -c "top=$(mktemp -d); mkdir -p \"$top/fuzz/ovik\" && for f in \"$0\"/*; do case \"\${f##*/}\" in build*) ;; *) cp -r \"$f\" \"$top/fuzz/ovik/\" ;; esac; done && cmake -S \"$top/fuzz/ovik\" -B \"$top/build\" -DOVIK_BUILD_BENCH=OFF > \"$top/log\" 2>&1; status=$?; tail -5 \"$top/log\"; rm -rf \"$top\"; exit $status"
                 ${CMAKE_SOURCE_DIR})
