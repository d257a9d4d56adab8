# Where an installed station lands: the programs in bin/, the menu entry and the icon in the
# freedesktop places under share/, so the desktop's menu shows "Aquavox".
include(GNUInstallDirs)

install(TARGETS aquavox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET aquavox-console)
    install(TARGETS aquavox-console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/aquavox.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/aquavox.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/aquavox.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
