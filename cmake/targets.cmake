# Sources in a folder named "windows" are window code; all others are rules. The two are built into separate
# libraries and the rules never link platform_forms, so a rule that reaches for a window does not link.
function(office_split_sources folder rules_variable windows_variable)
    file(GLOB_RECURSE rules CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER rules EXCLUDE REGEX "(^|/)main\\.cpp$")
    set(windows ${rules})
    list(FILTER rules EXCLUDE REGEX "(^|/)windows/")
    list(FILTER windows INCLUDE REGEX "(^|/)windows/")
    set(${rules_variable} ${rules} PARENT_SCOPE)
    set(${windows_variable} ${windows} PARENT_SCOPE)
endfunction()

# Builds the current folder into the libraries <name>_rules and <name>_windows.
function(office_libraries name)
    cmake_parse_arguments(PARSE_ARGV 1 LINK "" "" "RULES;WINDOWS")
    office_split_sources(${CMAKE_CURRENT_SOURCE_DIR} rules windows)
    add_library(${name}_rules STATIC ${rules})
    target_link_libraries(${name}_rules PUBLIC ${LINK_RULES})
    if(windows)
        add_library(${name}_windows STATIC ${windows})
        target_link_libraries(${name}_windows PUBLIC ${name}_rules ${LINK_WINDOWS})
    endif()
endfunction()

# Builds a program and installs it into its folder of the office.
function(office_program name)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "MAIN;FOLDER" "LINKS")
    add_executable(${name} ${PROGRAM_MAIN})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name} DESTINATION ${PROGRAM_FOLDER})
    add_dependencies(programs ${name})
endfunction()

add_custom_target(programs)
