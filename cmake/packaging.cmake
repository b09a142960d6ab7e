# The installation (cmake --install, GNUInstallDirs; relocatable, as the program finds its
# window module from its own place) and the Debian package made of it (cpack -G DEB).

include(GNUInstallDirs)

# The window module in a folder of its own below lib/verox/: for a shared object right in a
# folder of /usr/lib, CPack (3.25) writes maintainer scripts that call ldconfig, which a
# module loaded by its path does not need, and which keep the package's record in dpkg
# after dpkg -r.
set(VEROX_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/verox/modules)
# The way from the installed program's folder to its window module's.
file(RELATIVE_PATH VEROX_MODULE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${VEROX_MODULE_INSTALL_DIR})
set_property(SOURCE src/frontend/window_module.cpp tests/app/window_module_test.cpp APPEND
  PROPERTY COMPILE_DEFINITIONS VEROX_WINDOW_MODULE_DIR="${VEROX_MODULE_FROM_PROGRAM}")

# A build for another machine (the browser's) makes no package: its programs cannot run
# here to make the manual page.
if(CMAKE_CROSSCOMPILING)
  return()
endif()

# What the package, the menu entry, the AppStream metainfo and the manual page say.
set(VEROX_SUMMARY "Graphical desktop shell of the 1990s for DOS, rebuilt for Linux")
set(VEROX_DESCRIPTION
"VEROX QX is a graphical desktop shell of the 1990s for DOS, 640 x 480 pixels
in 256 colours, rebuilt to run on Linux: the login, the desktop with its
icons, windows in eight themes, the file manager, the control panel, four
terminals and the shell's own script language. It runs on a small machine
that stands in for the PC of its time (video memory with its colour DAC, a
mouse driver, a keyboard, a clock, drives mapped onto host folders and a
command interpreter), in a window or headless for scripts and tests. DOS
programs run in DOSBox when it is installed.")
# The AppStream component and its screenshots (docs/screenshots/) follow the project's
# address on the web.
set(VEROX_APPSTREAM_ID org.example.verox)
set(VEROX_SCREENSHOT_URL https://verox.example.org/screenshots)
set(VEROX_MAINTAINER "VEROX QX developers <verox@example.org>" CACHE STRING
  "The maintainer named by the Debian package")

# The release: the newest entry of the changelog, which names the project's version.
file(STRINGS packaging/changelog VEROX_CHANGELOG_TITLE LIMIT_COUNT 1)
if(NOT VEROX_CHANGELOG_TITLE MATCHES "^verox \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${VEROX_CHANGELOG_TITLE}': its newest "
    "entry must be that of version ${PROJECT_VERSION}")
endif()
file(STRINGS packaging/changelog VEROX_CHANGELOG_TRAILER REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])" VEROX_DATE_WORDS
  "${VEROX_CHANGELOG_TRAILER}")
set(VEROX_DAY ${CMAKE_MATCH_1})
set(VEROX_YEAR ${CMAKE_MATCH_3})
set(VEROX_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND VEROX_MONTHS "${CMAKE_MATCH_2}" VEROX_MONTH)
if(NOT VEROX_DATE_WORDS OR VEROX_MONTH LESS 0)
  message(FATAL_ERROR "packaging/changelog: no date in '${VEROX_CHANGELOG_TRAILER}'")
endif()
math(EXPR VEROX_MONTH "${VEROX_MONTH} + 1")
string(REGEX REPLACE "^(.)$" "0\\1" VEROX_MONTH "${VEROX_MONTH}")
string(REGEX REPLACE "^(.)$" "0\\1" VEROX_DAY "${VEROX_DAY}")
set(VEROX_RELEASE_DATE "${VEROX_YEAR}-${VEROX_MONTH}-${VEROX_DAY}")

install(TARGETS verox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS verox_window LIBRARY DESTINATION ${VEROX_MODULE_INSTALL_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(VEROX_PACKAGING ${CMAKE_BINARY_DIR}/packaging)
set(VEROX_PACKAGING_FILES "")

# The icon in the hicolor theme: each size from the pixel source that fills it best.
add_executable(verox_icongen tools/icongen/icongen.cpp)
target_link_libraries(verox_icongen PRIVATE verox_lib)
foreach(icon 16:verox-16 24:verox 32:verox-16 48:verox 64:verox 128:verox 256:verox)
  string(REPLACE ":" ";" icon ${icon})
  list(GET icon 0 size)
  list(GET icon 1 source)
  set(png ${VEROX_PACKAGING}/icons/${size}/verox.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEROX_PACKAGING}/icons/${size}
    COMMAND verox_icongen ${CMAKE_SOURCE_DIR}/packaging/icon/${source}.txt ${size} ${png}
    DEPENDS verox_icongen packaging/icon/${source}.txt
    COMMENT "Drawing the ${size} pixel icon")
  list(APPEND VEROX_PACKAGING_FILES ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, made of the program's help texts; it and the changelog compressed as
# Debian keeps them (gzip -9n: no name, no time, so that each build gives the same bytes).
add_executable(verox_manpage tools/manpage/manpage.cpp)
file(CONFIGURE OUTPUT ${VEROX_PACKAGING}/description.txt CONTENT "${VEROX_DESCRIPTION}\n")
add_custom_command(OUTPUT ${VEROX_PACKAGING}/verox.1.gz
  COMMAND verox_manpage $<TARGET_FILE:verox> ${VEROX_PACKAGING}/verox.1 ${VEROX_RELEASE_DATE}
    ${VEROX_PACKAGING}/description.txt ${VEROX_SUMMARY}
  COMMAND gzip -9nf ${VEROX_PACKAGING}/verox.1
  DEPENDS verox verox_manpage ${VEROX_PACKAGING}/description.txt
  COMMENT "Making the manual page of the help texts" VERBATIM)
add_custom_command(OUTPUT ${VEROX_PACKAGING}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog
    ${VEROX_PACKAGING}/changelog
  COMMAND gzip -9nf ${VEROX_PACKAGING}/changelog
  DEPENDS packaging/changelog VERBATIM)
list(APPEND VEROX_PACKAGING_FILES ${VEROX_PACKAGING}/verox.1.gz ${VEROX_PACKAGING}/changelog.gz)
add_custom_target(verox_packaging_files ALL DEPENDS ${VEROX_PACKAGING_FILES})

string(REPLACE "\n\n" "</p>\n    <p>" VEROX_DESCRIPTION_XML "${VEROX_DESCRIPTION}")
configure_file(packaging/verox.desktop.in ${VEROX_PACKAGING}/verox.desktop @ONLY)
configure_file(packaging/verox.metainfo.xml.in
  ${VEROX_PACKAGING}/${VEROX_APPSTREAM_ID}.metainfo.xml @ONLY)

install(FILES ${VEROX_PACKAGING}/verox.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VEROX_PACKAGING}/${VEROX_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VEROX_PACKAGING}/verox.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/verox.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME verox)
install(FILES README.md docs/scripting.md packaging/copyright ${VEROX_PACKAGING}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: cpack -G DEB in the build folder gives verox_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verox)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VEROX_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${VEROX_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VEROX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program and its window module need, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS dosbox)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
