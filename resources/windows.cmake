# What Windows reads from the program file: the main icon, the application manifest and the
# version, made from project(). The program links the one object of windows_ressourcen.
set(SUBNETZMASKE_VERSION_WINDOWS
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
configure_file(subnetzmaske.manifest.in subnetzmaske.manifest @ONLY)
configure_file(programmversion.h.in programmversion.h @ONLY)
enable_language(RC)
add_library(windows_ressourcen OBJECT subnetzmaske.rc)
target_include_directories(windows_ressourcen PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
# The resource compiler reports no dependencies of its own.
set(eingebunden ${CMAKE_CURRENT_SOURCE_DIR}/mainicon.ico
    ${CMAKE_CURRENT_BINARY_DIR}/subnetzmaske.manifest ${CMAKE_CURRENT_BINARY_DIR}/programmversion.h)
set_source_files_properties(subnetzmaske.rc PROPERTIES OBJECT_DEPENDS "${eingebunden}")
