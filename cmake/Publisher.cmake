# Who ships the program: the feed endpoint, the site and the contacts that the
# About and update dialogs show. The defaults are neutral names on the reserved
# domain "example"; a packager sets real ones with -D on the first configure.
#
# The C++ code reads them from the generated header <publisher/build_settings.h>
# (target tamrivo_publisher), the page from ${PROJECT_BINARY_DIR}/publisher-info.json,
# whose path the page build gets as TAMRIVO_PUBLISHER_INFO.

set(TAMRIVO_FEED ON CACHE BOOL "Fetch the advertisement and update feed (OFF: no network traffic, no identifier file)")
set(TAMRIVO_PUBLISHER_HOST "publisher.example" CACHE STRING "Host of the publisher's feed endpoint (HTTPS)")
set(TAMRIVO_FEED_PATH "/ads/feed.php" CACHE STRING "Path of the feed endpoint on the publisher's host")
set(TAMRIVO_FEED_BASE_PATH "/ads/" CACHE STRING "Folder that relative image and link URLs of the feed are resolved against")
set(TAMRIVO_SITE_NAME "publisher.example" CACHE STRING "The publisher's site name, as the About dialog shows it")
set(TAMRIVO_SITE_URL "https://publisher.example/" CACHE STRING "The publisher's site (may be empty)")
set(TAMRIVO_DOWNLOADS_URL "https://publisher.example/he/downloads.php" CACHE STRING "The downloads page an update links to when the feed gives no usable link")
set(TAMRIVO_PHONE "" CACHE STRING "The publisher's phone number (may be empty)")
set(TAMRIVO_EMAIL "" CACHE STRING "The author's e-mail address (may be empty)")
set(TAMRIVO_INSTANCE_FOLDER_PREFIX "pelvaro-" CACHE STRING "Prefix of the folder of the installation identifier (followed by the application id)")

# A bad setting stops the configure with its name, so nothing half-configured is built.
function(_tamrivo_publisher_check name condition why)
  if("${${condition}}" STREQUAL "")
    message(FATAL_ERROR "${name}=\"${${name}}\": ${why}")
  endif()
endfunction()

# Control characters would break the generated C++ and JSON texts.
string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127 _controls)
foreach(name TAMRIVO_PUBLISHER_HOST TAMRIVO_FEED_PATH TAMRIVO_FEED_BASE_PATH TAMRIVO_SITE_NAME
             TAMRIVO_SITE_URL TAMRIVO_DOWNLOADS_URL TAMRIVO_PHONE TAMRIVO_EMAIL TAMRIVO_INSTANCE_FOLDER_PREFIX)
  if("${${name}}" MATCHES "[${_controls}]")
    message(FATAL_ERROR "${name}: control characters are not allowed")
  endif()
endforeach()
foreach(name TAMRIVO_PUBLISHER_HOST TAMRIVO_FEED_PATH TAMRIVO_FEED_BASE_PATH TAMRIVO_SITE_URL
             TAMRIVO_DOWNLOADS_URL TAMRIVO_INSTANCE_FOLDER_PREFIX)
  if("${${name}}" MATCHES "[ \"\\\\]")
    message(FATAL_ERROR "${name}=\"${${name}}\": spaces, quotes and backslashes are not allowed")
  endif()
endforeach()

string(REGEX MATCH "^[A-Za-z0-9.-]+(:[0-9]+)?$" _host_ok "${TAMRIVO_PUBLISHER_HOST}")
_tamrivo_publisher_check(TAMRIVO_PUBLISHER_HOST _host_ok "expected a host name, optionally with :port")
string(REGEX MATCH "^/" _path_ok "${TAMRIVO_FEED_PATH}")
_tamrivo_publisher_check(TAMRIVO_FEED_PATH _path_ok "expected a path starting with /")
string(REGEX MATCH "^/(.*/)?$" _base_ok "${TAMRIVO_FEED_BASE_PATH}")
_tamrivo_publisher_check(TAMRIVO_FEED_BASE_PATH _base_ok "expected a folder path starting and ending with /")
# Empty contacts are allowed: the page leaves their lines out.
if(NOT TAMRIVO_SITE_URL STREQUAL "")
  string(REGEX MATCH "^https?://[^/]+" _site_ok "${TAMRIVO_SITE_URL}")
  _tamrivo_publisher_check(TAMRIVO_SITE_URL _site_ok "expected an http(s) URL with a host, or nothing")
endif()
if(NOT TAMRIVO_EMAIL STREQUAL "")
  string(REGEX MATCH "^[^@ ?]+@[^@ ?]+$" _email_ok "${TAMRIVO_EMAIL}")
  _tamrivo_publisher_check(TAMRIVO_EMAIL _email_ok "expected one address, name@host, or nothing")
endif()
string(REGEX MATCH "^https?://[^/]+" _downloads_ok "${TAMRIVO_DOWNLOADS_URL}")
_tamrivo_publisher_check(TAMRIVO_DOWNLOADS_URL _downloads_ok "expected an http(s) URL with a host")
string(REGEX MATCH "^[A-Za-z0-9._-]*$" _prefix_ok "${TAMRIVO_INSTANCE_FOLDER_PREFIX}")
_tamrivo_publisher_check(TAMRIVO_INSTANCE_FOLDER_PREFIX _prefix_ok "expected letters, digits, '.', '_' or '-'")

# Quoted for both a C++ string literal and a JSON string: the two escape a
# backslash and a double quote alike, and control characters are refused above.
function(_tamrivo_quote out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

set(TAMRIVO_FEED_URL "https://${TAMRIVO_PUBLISHER_HOST}${TAMRIVO_FEED_PATH}")
set(TAMRIVO_FEED_BASE_URL "https://${TAMRIVO_PUBLISHER_HOST}${TAMRIVO_FEED_BASE_PATH}")
foreach(name FEED_URL FEED_BASE_URL SITE_NAME SITE_URL DOWNLOADS_URL PHONE EMAIL INSTANCE_FOLDER_PREFIX)
  _tamrivo_quote(TAMRIVO_Q_${name} "${TAMRIVO_${name}}")
endforeach()
_tamrivo_quote(TAMRIVO_Q_VERSION "${TAMRIVO_VERSION}")
if(TAMRIVO_FEED)
  set(TAMRIVO_FEED_ENABLED true)
else()
  set(TAMRIVO_FEED_ENABLED false)
endif()

set(_publisher_include ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/publisher_build_settings.h.in
               ${_publisher_include}/publisher/build_settings.h @ONLY)
add_library(tamrivo_publisher INTERFACE)
target_include_directories(tamrivo_publisher INTERFACE ${_publisher_include})

set(TAMRIVO_PUBLISHER_INFO ${PROJECT_BINARY_DIR}/publisher-info.json)
file(CONFIGURE OUTPUT ${TAMRIVO_PUBLISHER_INFO} @ONLY CONTENT [[{
  "siteName": @TAMRIVO_Q_SITE_NAME@,
  "siteUrl": @TAMRIVO_Q_SITE_URL@,
  "downloadsUrl": @TAMRIVO_Q_DOWNLOADS_URL@,
  "phone": @TAMRIVO_Q_PHONE@,
  "email": @TAMRIVO_Q_EMAIL@,
  "feedEnabled": @TAMRIVO_FEED_ENABLED@,
  "version": @TAMRIVO_Q_VERSION@
}
]])
