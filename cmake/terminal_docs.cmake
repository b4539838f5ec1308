# What a terminal user gets with the system layout: a manual page for each
# program and bash completion for the two command-line programs. Both are made
# at build time from the programs themselves, so they follow the command
# tables and options as they stand:
#   man pages   help2man over PROGRAM --help and --version, with the sections
#               of docs/man/PROGRAM.h2m (exit status, files, examples)
#   completion  PROGRAM --bash-completion, written from the parser's table

set(terminal_env ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen)
set(terminal_docs_dir ${CMAKE_BINARY_DIR}/terminal-docs)

find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(WARNING "help2man is missing (scripts/deps.sh installs it): no manual pages")
endif()

set(terminal_docs)
# program | target | the NAME line of its page
foreach(entry
    "halvane|halvane|program a single-colour LED cross"
    "halvane-cli|halvane-cli|the cross commands, play projects, sends and previews from a terminal"
    "dravelle|dravelle|draw animations for a single-colour LED cross"
    "dravelle-cli|dravelle-cli|make and change cross animations from a terminal"
    "cross-sim|cross-sim|a virtual LED cross on a pseudo-terminal")
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 program)
  list(GET fields 1 target)
  list(GET fields 2 summary)
  if(NOT HELP2MAN)
    continue()
  endif()
  set(include ${PROJECT_SOURCE_DIR}/docs/man/${program}.h2m)
  set(page ${terminal_docs_dir}/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${terminal_docs_dir}
    COMMAND ${terminal_env} ${HELP2MAN} --no-info --section 1 --name ${summary}
            --include ${include} --output ${page} $<TARGET_FILE:${target}>
    COMMAND gzip -9nf ${page}
    DEPENDS ${target} ${include}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  list(APPEND terminal_docs ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT system EXCLUDE_FROM_ALL)
endforeach()

foreach(program halvane-cli dravelle-cli)
  set(script ${terminal_docs_dir}/completion/${program})
  add_custom_command(OUTPUT ${script}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${terminal_docs_dir}/completion
    COMMAND ${terminal_env} $<TARGET_FILE:${program}> --bash-completion > ${script}
    DEPENDS ${program}
    COMMENT "Writing the bash completion of ${program}")
  list(APPEND terminal_docs ${script})
  install(FILES ${script} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          COMPONENT system EXCLUDE_FROM_ALL)
endforeach()

add_custom_target(terminal_docs ALL DEPENDS ${terminal_docs})
