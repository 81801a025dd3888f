# Every test is registered in every build. A test that cannot run here exits with
# TARVEX_SKIP_RETURN_CODE after printing why, and ctest lists it as skipped rather than passed.
set(TARVEX_SKIP_RETURN_CODE 77)

# tarvex_add_test(NAME <name> [SKIP_REASON <why>] COMMAND <command> [<arg>...])
#
# Registers a test whose command may itself exit with the skip code (a tool it needs is missing,
# say). When the build already knows that the test cannot run (a feature configured off, a target
# that cannot drive a terminal), give SKIP_REASON: the test then only prints that reason and exits
# with the skip code, so it still shows in every listing.
function(tarvex_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SKIP_REASON" "COMMAND")
  if(arg_SKIP_REASON)
    add_test(NAME ${arg_NAME}
             COMMAND sh -c "printf 'SKIP: %s\\n' \"$1\"; exit ${TARVEX_SKIP_RETURN_CODE}"
                     skip "${arg_SKIP_REASON}")
  else()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  endif()
  set_tests_properties(${arg_NAME} PROPERTIES SKIP_RETURN_CODE ${TARVEX_SKIP_RETURN_CODE})
endfunction()
