# Where `cmake --install` puts Tessaline, in the file system hierarchy's
# places below the prefix:
#   bin/                     tessaline, tessaline-cli
#   share/tessaline/         the programs' own read-only files, their program
#                            folder when installed: Languages/, help/, end.wav
#   share/applications/      the menu entry, the edit modes as its actions
#   share/icons/hicolor/     the program's icon, scalable and in the menus' sizes
#   share/metainfo/          the software centres' description
#   share/man/man1/          tessaline-cli's manual page
# A program in PREFIX/bin/ finds its files in PREFIX/share/tessaline/ and
# keeps the user's data in ~/.local/share/Brenwick/Tessaline/
# (src/config/data_folders.cpp).
include(GNUInstallDirs)

set(TESSALINE_APP_ID com.brenwick.Tessaline)
set(TESSALINE_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tessaline)
set(TESSALINE_SITE_URL "https://tessaline.example" CACHE STRING
  "Where the project publishes its pages and the repository's files (docs/screenshots/ below it): the metainfo's homepage and screenshots")
# The day this version was released, for the metainfo's release entry; moved
# with the version in project().
set(TESSALINE_RELEASE_DATE 2026-12-13)
set(TESSALINE_INSTALL_SOURCES ${PROJECT_SOURCE_DIR}/resources/install)

install(TARGETS tessaline-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TESSALINE_LANGUAGE_FILES} DESTINATION ${TESSALINE_SHARE_DIR}/Languages)

# The manual page, gzip-compressed as man pages are installed.
set(TESSALINE_MAN_SHARE_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tessaline)
configure_file(${TESSALINE_INSTALL_SOURCES}/tessaline-cli.1.in
  ${PROJECT_BINARY_DIR}/man/tessaline-cli.1 @ONLY)
find_program(TESSALINE_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/tessaline-cli.1.gz
  COMMAND ${TESSALINE_GZIP} -9 -n -k -f ${PROJECT_BINARY_DIR}/man/tessaline-cli.1
  DEPENDS ${PROJECT_BINARY_DIR}/man/tessaline-cli.1
  COMMENT "Compressing the manual page of tessaline-cli"
  VERBATIM)
add_custom_target(tessaline_man_page ALL DEPENDS ${PROJECT_BINARY_DIR}/man/tessaline-cli.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/tessaline-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TESSALINE_GUI)
  install(TARGETS tessaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION ${TESSALINE_SHARE_DIR}/help)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/end.wav DESTINATION ${TESSALINE_SHARE_DIR})

  install(FILES ${TESSALINE_INSTALL_SOURCES}/${TESSALINE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${TESSALINE_INSTALL_SOURCES}/${TESSALINE_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/${TESSALINE_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${TESSALINE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icon: the SVG for any size, and PNGs of the sizes menus and panels
  # ask for, rendered from it by the build.
  set(icon ${TESSALINE_INSTALL_SOURCES}/tessaline.svg)
  set(icons_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icon} DESTINATION ${icons_dir}/scalable/apps RENAME ${TESSALINE_APP_ID}.svg)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg)
  add_executable(tessaline-render-icon ${PROJECT_SOURCE_DIR}/tools/render_icon.cpp)
  target_link_libraries(tessaline-render-icon PRIVATE Qt6::Gui Qt6::Svg)
  set(pngs)
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${TESSALINE_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
      COMMAND tessaline-render-icon ${icon} ${size} ${png}
      DEPENDS tessaline-render-icon ${icon}
      COMMENT "Rendering the icon at ${size}x${size}"
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${icons_dir}/${size}x${size}/apps)
  endforeach()
  add_custom_target(tessaline_icons ALL DEPENDS ${pngs})
endif()
