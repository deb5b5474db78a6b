# The main icon, which the page carries inside itself: the target hauptsymbol names the file
# (its property datei) for the page's build (toolkit/web).
add_library(hauptsymbol INTERFACE)
set_target_properties(hauptsymbol PROPERTIES datei ${CMAKE_CURRENT_SOURCE_DIR}/mainicon.ico)
