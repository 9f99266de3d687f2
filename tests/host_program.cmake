# The program itself: an unknown game or option is a clear error with a non-zero exit status.
add_test(NAME ovik_unknown_game
         COMMAND sh -c "out=$(\"$0\" nosuchgame); status=$?; echo \"$out\"; test $status -ne 0 && echo \"$out\" | grep -q '\"nosuchgame\" is not a supported game. The closest names are:'"
                 $<TARGET_FILE:ovik>)
add_test(NAME ovik_unknown_option
         COMMAND sh -c "out=$(\"$0\" game -nosuchoption); status=$?; echo \"$out\"; test $status -ne 0 && test \"$out\" = 'error: unknown option: -nosuchoption'"
                 $<TARGET_FILE:ovik>)
# A final snapshot that cannot be written (its folder lies under a regular file) is an error, not a silent 0.
add_test(NAME ovik_final_snapshot_unwritable
         COMMAND sh -c "out=$(\"$0\" selftest -headless -nothrottle -frames 3 -final_snapshot -rompath \"$1\" -snapshot_directory /dev/null/snap); status=$?; echo \"$out\"; test $status -ne 0 && echo \"$out\" | grep -q 'error: cannot write the final snapshot into /dev/null/snap'"
                 $<TARGET_FILE:ovik> ${CMAKE_BINARY_DIR}/roms)
# A final snapshot past the file-size limit fails as on a full disk: one message, exit 1, nothing left behind.
add_test(NAME ovik_final_snapshot_past_the_file_size_limit
         COMMAND sh -c "dir=$(mktemp -d); out=$(ulimit -f 2; \"$0\" selftest -headless -nothrottle -frames 3 -final_snapshot -rompath \"$1\" -snapshot_directory \"$dir\"); status=$?; left=$(ls -A \"$dir\"); rm -rf \"$dir\"; echo \"$out\"; echo \"status $status, left: $left\"; test $status -eq 1 && test -z \"$left\" && echo \"$out\" | grep -q 'error: cannot write the final snapshot into'"
                 $<TARGET_FILE:ovik> ${CMAKE_BINARY_DIR}/roms)
