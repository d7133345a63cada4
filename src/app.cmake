# The controller's own file, the application binary and its installation.
target_sources(ps_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/AppDelegate.cpp)

add_executable(pointershot ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(pointershot PRIVATE ps_app)

include(GNUInstallDirs)
install(TARGETS pointershot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Desktop integration: the menu entry, the software-centre description and both icons.
install(FILES ${PROJECT_SOURCE_DIR}/resources/pointershot.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.pointershot.PointerShot.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pointershot.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pointershot.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
