# Fails when docs/tables.md no longer says what the tables' headers say: the page is written again from them into a
# copy, which must come out the same.
file(COPY_FILE ${PAGE} ${COPY})
execute_process(COMMAND ${TOOL} reference ${DATA} ${COPY} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lair-tables could not write the page")
endif()
file(READ ${PAGE} written)
file(READ ${COPY} wanted)
if(NOT written STREQUAL wanted)
  message(FATAL_ERROR "docs/tables.md is out of date: build the target tables-doc")
endif()
