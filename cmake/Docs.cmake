# The documents a Debian system expects beside the program: its man page, and
# under share/doc/tamrivo the copyright and the changelog. The man page and the
# changelog are compressed as Debian ships them (gzip -9n: no name or time
# stamp, so the same input always gives the same file).

find_program(GZIP gzip REQUIRED)
find_program(DATE date REQUIRED)

# The changelog's date is the release date, in the form dpkg reads.
execute_process(COMMAND ${DATE} -u -R -d "${TAMRIVO_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE TAMRIVO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

string(SUBSTRING "${TAMRIVO_RELEASE_DATE}" 0 4 TAMRIVO_RELEASE_YEAR)

# The Noto fonts ride inside the program, so their licence is part of its
# copyright: taken from the packaged fonts' own copyright file, word for word.
set(TAMRIVO_NOTO_COPYRIGHT /usr/share/doc/fonts-noto-core/copyright CACHE FILEPATH
    "Copyright file of the Noto fonts the program embeds (its OFL-1.1 text is copied)")
file(READ ${TAMRIVO_NOTO_COPYRIGHT} noto_copyright)
string(REGEX MATCH "\nLicense: OFL-1\\.1\n [^\n]*(\n [^\n]*)*" TAMRIVO_OFL_PARAGRAPH "${noto_copyright}")
if(TAMRIVO_OFL_PARAGRAPH STREQUAL "")
  message(FATAL_ERROR "${TAMRIVO_NOTO_COPYRIGHT} has no OFL-1.1 licence text")
endif()
string(STRIP "${TAMRIVO_OFL_PARAGRAPH}" TAMRIVO_OFL_PARAGRAPH)

set(docs_dir ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/tamrivo.1.in ${docs_dir}/tamrivo.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/changelog.in ${docs_dir}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/copyright.in ${docs_dir}/copyright @ONLY)

set(docs_compressed)
foreach(doc tamrivo.1 changelog)
  add_custom_command(
    OUTPUT ${docs_dir}/${doc}.gz
    COMMAND ${GZIP} -9n -c ${docs_dir}/${doc} > ${docs_dir}/${doc}.gz
    DEPENDS ${docs_dir}/${doc}
    COMMENT "Compressing ${doc}")
  list(APPEND docs_compressed ${docs_dir}/${doc}.gz)
endforeach()
add_custom_target(tamrivo_docs ALL DEPENDS ${docs_compressed})

install(FILES ${docs_dir}/tamrivo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs_dir}/copyright ${docs_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tamrivo)
