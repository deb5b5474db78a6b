# The main icon, converted at build time from the Windows icon: as XPM source that the program
# compiles in (the target hauptsymbol puts "hauptsymbol.xpm" on the include path) and as PNGs
# at the sizes desktops ask for. And what a desktop, a software centre and `man` read of the
# program.
add_executable(symbol_umwandeln symbol_umwandeln.cpp)
target_link_libraries(symbol_umwandeln PRIVATE Qt6::Gui eigene_warnungen)

set(symbol_groessen 32 48 64 128 256)
set(symbol_icons ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(symbol_ordner ${CMAKE_CURRENT_BINARY_DIR}/hauptsymbol)
set(symbol_xpm ${symbol_ordner}/hauptsymbol.xpm)
set(symbol_pngs)
foreach(groesse ${symbol_groessen})
  list(APPEND symbol_pngs ${symbol_icons}/${groesse}x${groesse}/apps/subnetzmaske.png)
endforeach()
add_custom_command(OUTPUT ${symbol_pngs} ${symbol_xpm}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${symbol_ordner}
                   COMMAND symbol_umwandeln ${CMAKE_CURRENT_SOURCE_DIR}/mainicon.ico ${symbol_xpm}
                           ${symbol_icons} ${symbol_groessen}
                   DEPENDS symbol_umwandeln mainicon.ico
                   COMMENT "Main icon as XPM and PNGs")
add_custom_target(symbol_dateien ALL DEPENDS ${symbol_pngs} ${symbol_xpm})
add_library(hauptsymbol INTERFACE)
target_include_directories(hauptsymbol INTERFACE ${symbol_ordner})
add_dependencies(hauptsymbol symbol_dateien)

include(GNUInstallDirs)
install(FILES ${SUBNETZMASKE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SUBNETZMASKE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${symbol_icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES subnetzmaske.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES subnetzmaske.de.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1 RENAME subnetzmaske.1)
