# What `make install` and the package put on a machine, under GNUInstallDirs: the programs, a
# desktop entry, AppStream metainfo, icons, manual pages, and the copyright and changelog that a
# Debian package carries.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Release.cmake)

# The name the desktop entry, the metainfo and the icons share.
set(PENDULUMS_APP_ID org.upturnedtower.pendulums)
set(PENDULUMS_MAINTAINER "The pendulums developers <pendulums@upturnedtower.org>")
set(PENDULUMS_HOMEPAGE "https://upturnedtower.org/pendulums/"
    CACHE STRING "The project's web address (https), or empty for none")
set(PENDULUMS_SCREENSHOT_BASE "${PENDULUMS_HOMEPAGE}" CACHE STRING
    "The https address where the repository's docs/ pictures are published (empty: no screenshots)")
foreach(address IN ITEMS PENDULUMS_HOMEPAGE PENDULUMS_SCREENSHOT_BASE)
  if(${address} AND NOT ${address} MATCHES "^https://.*/$")
    message(FATAL_ERROR "${address} must be an https address ending in / or empty: ${${address}}")
  endif()
endforeach()

# Whatever unpacks the package or the install gets the usual modes, whatever the umask here.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(pendulums_programs pendulums)
if(PENDULUMS_TOOLS)
  list(APPEND pendulums_programs pendulums-render pendulums-stability)
endif()
install(TARGETS ${pendulums_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The metainfo names what is installed and, where an address is given, the pictures under docs/.
set(PENDULUMS_METAINFO_BINARIES "")
foreach(program IN LISTS pendulums_programs)
  string(APPEND PENDULUMS_METAINFO_BINARIES "    <binary>${program}</binary>\n")
endforeach()
set(PENDULUMS_METAINFO_TOOLS "")
if(PENDULUMS_TOOLS)
  string(CONCAT PENDULUMS_METAINFO_TOOLS
         "    <p>\n"
         "      Two command-line tools come with it: pendulums-render records any screen or\n"
         "      scene as a PNG picture, an animated GIF or a CSV trajectory, and\n"
         "      pendulums-stability charts where the vibration holds the upright tower up.\n"
         "    </p>\n"
         "    <p xml:lang=\"fr\">\n"
         "      Deux outils en ligne de commande l'accompagnent : pendulums-render enregistre\n"
         "      n'importe quel écran ou scène en image PNG, en GIF animé ou en trajectoire CSV, et\n"
         "      pendulums-stability trace la carte des vibrations qui maintiennent la tour debout.\n"
         "    </p>\n"
         "    <p xml:lang=\"de\">\n"
         "      Zwei Kommandozeilenwerkzeuge gehören dazu: pendulums-render zeichnet jeden\n"
         "      Bildschirm und jede Szene als PNG-Bild, animiertes GIF oder CSV-Bahn auf, und\n"
         "      pendulums-stability zeigt in einem Diagramm, wo die Vibration den Turm aufrecht hält.\n"
         "    </p>\n"
         "    <p xml:lang=\"es\">\n"
         "      Lo acompañan dos herramientas de línea de órdenes: pendulums-render graba cualquier\n"
         "      pantalla o escena como imagen PNG, GIF animado o trayectoria CSV, y\n"
         "      pendulums-stability traza dónde la vibración mantiene la torre en pie.\n"
         "    </p>\n"
         "    <p xml:lang=\"ru\">\n"
         "      В комплекте две программы для командной строки: pendulums-render записывает любой\n"
         "      экран или сцену как картинку PNG, анимированный GIF или траекторию в CSV, а\n"
         "      pendulums-stability строит карту того, где вибрация удерживает башню\n"
         "      в вертикальном положении.\n"
         "    </p>\n")
endif()
set(PENDULUMS_METAINFO_URL "")
if(PENDULUMS_HOMEPAGE)
  set(PENDULUMS_METAINFO_URL "  <url type=\"homepage\">${PENDULUMS_HOMEPAGE}</url>\n")
endif()
set(PENDULUMS_METAINFO_SCREENSHOTS "")
if(PENDULUMS_SCREENSHOT_BASE)
  set(screenshots
      "title.png|The title screen"
      "scene-3.png|Scene 3: the vibrated pivot holds the tower up")
  if(PENDULUMS_TOOLS)
    list(APPEND screenshots
         "stability.png|Where the vibration holds the tower up, charted by pendulums-stability")
  endif()
  set(kind " type=\"default\"")
  foreach(shot IN LISTS screenshots)
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 picture)
    list(GET shot 1 caption)
    string(APPEND PENDULUMS_METAINFO_SCREENSHOTS
           "    <screenshot${kind}>\n"
           "      <caption>${caption}</caption>\n"
           "      <image>${PENDULUMS_SCREENSHOT_BASE}docs/${picture}</image>\n"
           "    </screenshot>\n")
    set(kind "")
  endforeach()
  set(PENDULUMS_METAINFO_SCREENSHOTS
      "  <screenshots>\n${PENDULUMS_METAINFO_SCREENSHOTS}  </screenshots>\n")
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging}/pendulums.desktop.in ${generated}/${PENDULUMS_APP_ID}.desktop @ONLY)
configure_file(${packaging}/pendulums.metainfo.xml.in ${generated}/${PENDULUMS_APP_ID}.metainfo.xml
               @ONLY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
install(FILES ${generated}/${PENDULUMS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${PENDULUMS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog are installed compressed, without a time stamp, as Debian wants.
find_program(PENDULUMS_GZIP gzip REQUIRED)
function(pendulums_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND sh -c "\"$1\" -9nc \"$2\" > \"$3\""
                             sh ${PENDULUMS_GZIP} ${source} ${output}
                     DEPENDS ${source} VERBATIM)
endfunction()

pendulums_gzip(${generated}/changelog ${generated}/changelog.gz)
set(pendulums_installed_files ${generated}/changelog.gz)
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

foreach(program IN LISTS pendulums_programs)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${program}.1.in ${generated}/man/${program}.1 @ONLY)
  pendulums_gzip(${generated}/man/${program}.1 ${generated}/man/${program}.1.gz)
  list(APPEND pendulums_installed_files ${generated}/man/${program}.1.gz)
  install(FILES ${generated}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Icons.cmake)

# Everything above that is made at build time; `make install` builds just this and the programs.
add_custom_target(pendulums_installed_files ALL DEPENDS ${pendulums_installed_files})
add_dependencies(pendulums_installed_files ${pendulums_programs})

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
