# Runs one fuzzer for SEGUNDOS seconds and prints its totals; on a finding it
# prints the whole log, which names the input saved under ARTEFATOS.
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SEGUNDOS} -print_final_stats=1
          -artifact_prefix=${ARTEFATOS} ${CORPUS} ${SEMENTES}
  RESULT_VARIABLE resultado
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
if(NOT resultado EQUAL 0)
  message("${log}")
  message(FATAL_ERROR "the fuzzer found a fault (exit status ${resultado})")
endif()
string(REGEX MATCHALL "(Done [0-9]+ runs in [0-9]+ second\\(s\\)|stat::[a-z_]+: *[0-9]+)" totais "${log}")
list(JOIN totais "\n" totais)
message("${totais}")
