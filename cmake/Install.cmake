# Manual pages and changelogs go into packages compressed with gzip -9n, as Debian wants them:
# no timestamp or name in the header, so the package builds the same every time.
include(GNUInstallDirs)

# Compresses `source` (relative to the calling folder) at build time; sets `out_var` to the
# compressed file.
function(rqn_gzip source out_var)
  get_filename_component(name ${source} NAME)
  file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  string(MAKE_C_IDENTIFIER "${where}" target)
  set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
                     COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${gzipped}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  add_custom_target(gzip_${target} ALL DEPENDS ${gzipped})
  set(${out_var} ${gzipped} PARENT_SCOPE)
endfunction()

# Installs `source` compressed into `destination` as part of `component`.
function(rqn_install_gzipped source destination component)
  rqn_gzip(${source} gzipped)
  install(FILES ${gzipped} DESTINATION ${destination} COMPONENT ${component})
endfunction()

# Installs the program `target` as part of `component` into the binaries' folder, without the
# compiler's .comment section, as Debian's own packages have them.
function(rqn_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
                COMMAND_ERROR_IS_FATAL ANY)"
          COMPONENT ${component})
endfunction()
