# Debian's hardening flags, as dpkg-buildflags gives them to every package:
# stack protector, format checks, _FORTIFY_SOURCE, full RELRO and immediate
# binding. Optimisation, debug information and file prefix maps stay with the
# build type. Left out where there is no optimisation, which _FORTIFY_SOURCE
# needs, and in sanitizer builds, which check more than it does.
option(TAMRIVO_HARDENING "Build with dpkg-buildflags' hardening flags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TAMRIVO_HARDENING OR TAMRIVO_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()
if(NOT DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags (dpkg-dev) not found; install it or configure with -DTAMRIVO_HARDENING=OFF")
endif()

function(_tamrivo_buildflags out name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${name}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

_tamrivo_buildflags(hardening_cxx CXXFLAGS)
_tamrivo_buildflags(hardening_cpp CPPFLAGS)
_tamrivo_buildflags(hardening_ld LDFLAGS)
add_compile_options(${hardening_cxx} ${hardening_cpp})
add_link_options(${hardening_ld})
message(STATUS "Hardening: ${hardening_cxx} ${hardening_cpp} ${hardening_ld}")
