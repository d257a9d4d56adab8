# The Qt-free part of the languages (aquavox_i18n), on its own so builds without Qt (the fuzz
# target) can take it too.
add_library(aquavox_i18n STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AcceptLanguage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Languages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageLanguage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Pseudo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Words.cpp
)
target_include_directories(aquavox_i18n PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
