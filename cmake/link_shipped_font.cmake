# Installs the link `font_link` in `fonts_folder` (below the install prefix)
# to the font package's file `font_source`, at install time. Inside the
# prefix the font package shares (/usr, and the Debian package CPack stages
# for /usr) the link is relative, as Debian wants links within /usr;
# elsewhere (a test prefix) it is absolute, so it still leads to the font.
#   set(font_source ...) set(font_link ...) set(fonts_folder ...) include(link_shipped_font.cmake)

set(staged_prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(final_prefix "${CMAKE_INSTALL_PREFIX}")
if(CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/.*(/usr)$")
  set(final_prefix "/usr")
endif()
set(link "${staged_prefix}/${fonts_folder}/${font_link}")
string(FIND "${font_source}" "${final_prefix}/" under_prefix)
if(under_prefix EQUAL 0)
  file(RELATIVE_PATH target "${final_prefix}/${fonts_folder}" "${font_source}")
else()
  set(target "${font_source}")
endif()
file(MAKE_DIRECTORY "${staged_prefix}/${fonts_folder}")
file(REMOVE "${link}")
message(STATUS "Installing: ${link} -> ${target}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
