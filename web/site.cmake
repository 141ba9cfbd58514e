# SPDX-License-Identifier: GPL-3.0-or-later
# The web version (make web): the program built to WebAssembly into site/, a
# folder any static web server can serve — the page, its script, the
# program, its files (pictures, example lessons, the English catalogue, the
# Lato faces), the faces' licence, and what makes it an installable app that
# works offline (manifest, icons, service worker).
set(SITE ${CMAKE_BINARY_DIR}/site)
set_target_properties(poutrix PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${SITE})
set(LATO /usr/share/fonts/truetype/lato)
target_link_options(poutrix PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=[] --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Logo_illustrations@/Logo_illustrations"
  "SHELL:--exclude-file *.svg"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/lecons@/lecons"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/locale@/locale"
  "SHELL:--preload-file ${LATO}/Lato-Regular.ttf@/polices/Lato-Regular.ttf"
  "SHELL:--preload-file ${LATO}/Lato-Bold.ttf@/polices/Lato-Bold.ttf")
set_property(TARGET poutrix APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)
add_dependencies(poutrix catalogues)

set(FICHIERS_SITE ${SITE}/sw.js ${SITE}/manifest.webmanifest ${SITE}/Lato-licence.txt
    ${SITE}/poutrix_256.png ${SITE}/poutrix.svg)
add_custom_command(OUTPUT ${FICHIERS_SITE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
          ${CMAKE_SOURCE_DIR}/Logo_illustrations/poutrix_256.png ${CMAKE_SOURCE_DIR}/Logo_illustrations/poutrix.svg ${SITE}
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-lato/copyright ${SITE}/Lato-licence.txt
  DEPENDS web/sw.js web/manifest.webmanifest)
add_custom_target(site ALL DEPENDS ${FICHIERS_SITE} poutrix)
