install(CODE "set(OFFICE_DATA [[${PROJECT_SOURCE_DIR}/data]])")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/lay_out_office.cmake)
