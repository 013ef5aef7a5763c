# What `cmake --install` puts on a Linux desktop, and the .deb that CPack
# makes of it: the program, its launcher, its icon in the hicolor theme and
# its AppStream metainfo. The developer tools stay in the build folder: the
# program runs without them.

include(GNUInstallDirs)

set(TAMRIVO_APP_ID org.example.Tamrivo CACHE STRING
    "Reverse-DNS application id: the launcher's and metainfo's file names, the icon's name, the window's class")
if(NOT TAMRIVO_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$")
  message(FATAL_ERROR "TAMRIVO_APP_ID '${TAMRIVO_APP_ID}' is not a reverse-DNS id such as org.example.Tamrivo")
endif()

# The program names itself by the id, so the desktop matches its window and
# notifications to the launcher installed below.
target_compile_definitions(tamrivo PRIVATE TAMRIVO_APP_ID="${TAMRIVO_APP_ID}")

# The icon at the theme's usual sizes, drawn from the same SVG as the embedded one.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TAMRIVO_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/appicon.svg)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS TAMRIVO_ICON_SIZES)
  set(png ${icon_dir}/${size}/${TAMRIVO_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the ${size}px icon"
    VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tamrivo_theme_icons ALL DEPENDS ${icon_files})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAMRIVO_APP_ID}.svg)

# Who makes the package, and where the program's home is: the package's
# control fields, its copyright and changelog, the metainfo and the man page.
set(TAMRIVO_MAINTAINER "The Tamrivo developers <tamrivo@example.org>" CACHE STRING
    "The package's maintainer: Name <address>")
set(TAMRIVO_HOMEPAGE "https://tamrivo.example.org/" CACHE STRING "The program's home page (https)")
set(TAMRIVO_SCREENSHOTS_URL "${TAMRIVO_HOMEPAGE}screenshots/" CACHE STRING
    "Folder (https) that serves the metainfo's screenshots, docs/screenshots/*.png")
if(NOT TAMRIVO_MAINTAINER MATCHES "^[^<>@]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "TAMRIVO_MAINTAINER=\"${TAMRIVO_MAINTAINER}\": expected Name <name@host>")
endif()
foreach(name TAMRIVO_HOMEPAGE TAMRIVO_SCREENSHOTS_URL)
  if(NOT ${name} MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?/[^ \"<>&]*$")
    message(FATAL_ERROR "${name}=\"${${name}}\": expected an https:// address ending in a path")
  endif()
endforeach()
if(NOT TAMRIVO_SCREENSHOTS_URL MATCHES "/$")
  message(FATAL_ERROR "TAMRIVO_SCREENSHOTS_URL=\"${TAMRIVO_SCREENSHOTS_URL}\": expected a folder, ending in /")
endif()

# What the feed does, declared: its banner shows whatever pictures the
# publisher sends, which this program does not choose, so the strongest level
# of advertising; and each request carries the installation id. A build
# without the feed has neither.
if(TAMRIVO_FEED)
  string(JOIN "\n" TAMRIVO_CONTENT_RATING
    "  <content_rating type=\"oars-1.1\">"
    "    <content_attribute id=\"money-advertising\">intense</content_attribute>"
    "    <content_attribute id=\"social-info\">moderate</content_attribute>"
    "  </content_rating>")
  string(JOIN "\n" TAMRIVO_MAN_FEED_FILE
    ".TP"
    ".I $XDG_CONFIG_HOME/${TAMRIVO_INSTANCE_FOLDER_PREFIX}calendar/instance.id"
    "The installation identifier, which every request to the publisher's feed"
    "(the banner and the update check) sends."
    "Delete it for a new one.")
else()
  set(TAMRIVO_CONTENT_RATING "  <content_rating type=\"oars-1.1\"/>")
  set(TAMRIVO_MAN_FEED_FILE "")
endif()

# The launcher and the metainfo carry the id.
set(desktop_file ${PROJECT_BINARY_DIR}/${TAMRIVO_APP_ID}.desktop)
set(metainfo_file ${PROJECT_BINARY_DIR}/${TAMRIVO_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/tamrivo.desktop.in ${desktop_file} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/tamrivo.metainfo.xml.in ${metainfo_file} @ONLY)

install(TARGETS tamrivo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped program also loses the compilers' notes, as Debian's own
# packages do; they only say which compiler made it.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tamrivo\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
include(${CMAKE_CURRENT_LIST_DIR}/Docs.cmake)
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Straight onto this machine (no DESTDIR), an icon cache the theme already has
# is refreshed: GTK trusts it over the folders, so the new icon would not show.
# None is made where there was none. Packages leave this to dpkg's triggers.
install(CODE [[
  set(hicolor "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
  find_program(TAMRIVO_ICON_CACHE gtk-update-icon-cache)
  if("$ENV{DESTDIR}" STREQUAL "" AND TAMRIVO_ICON_CACHE AND EXISTS "${hicolor}/icon-theme.cache")
    execute_process(COMMAND ${TAMRIVO_ICON_CACHE} -q -t -f "${hicolor}")
  endif()
]])

# The .deb: `cpack -G DEB` in the build folder writes tamrivo_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamrivo)
set(CPACK_PACKAGE_VENDOR "The Tamrivo developers")
set(CPACK_PACKAGE_CONTACT "${TAMRIVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jewish calendar with Hebrew dates, holidays and reminders")
# Lines kept under 80 columns, as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tamrivo shows Hebrew dates beside Gregorian ones in day, week, month and"
  "year views, in Hebrew or English. It marks festivals, fasts, Rosh Chodesh,"
  "the Israeli national days, the weekly Torah portion, the omer and the"
  "Chanukah candles, for Israel or the Diaspora; computes candle lighting,"
  "havdalah and the halachic times of the day for 48 cities; keeps notes pinned"
  "to Hebrew dates, reminders and meetings; and exports any view as a"
  "right-to-left PDF.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TAMRIVO_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: what dpkg-shlibdeps reads from the libraries the program links,
# worked out when cpack runs (cmake/DebDepends.cmake), with these on top. The
# feed client sets its protocols by name, which libcurl has from 7.85, though
# the symbols alone make dpkg-shlibdeps ask for less; the page's web process
# runs in WebKit's sandbox, which needs bubblewrap and xdg-dbus-proxy.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(TAMRIVO_DEB_BINARY $<TARGET_FILE:tamrivo>)
set(TAMRIVO_DEB_DEPENDS "libcurl4 (>= 7.85.0)" bubblewrap xdg-dbus-proxy)
configure_file(${CMAKE_CURRENT_LIST_DIR}/DebDepends.cmake.in ${PROJECT_BINARY_DIR}/DebDepends.cmake.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/DebDepends.cmake INPUT ${PROJECT_BINARY_DIR}/DebDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/DebDepends.cmake)
include(CPack)
