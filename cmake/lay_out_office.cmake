# Runs at install time: makes the office's folders and copies in each starting file that is not there yet.
cmake_policy(VERSION 3.25)
get_filename_component(office "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

foreach(folder KS/FORMS DEALS PRINTS VEQ/photo/Thumb ORV)
    file(MAKE_DIRECTORY "${office}/${folder}")
endforeach()

file(GLOB_RECURSE starting_files RELATIVE "${OFFICE_DATA}" "${OFFICE_DATA}/*")
foreach(starting_file IN LISTS starting_files)
    get_filename_component(folder "${office}/${starting_file}" DIRECTORY)
    get_filename_component(name "${starting_file}" NAME)

    # The programs match names without regard to case, so "finco.txt" counts as "FINCO.TXT".
    file(GLOB present RELATIVE "${folder}" "${folder}/*")
    string(TOLOWER "${present}" present)
    string(TOLOWER "${name}" name)
    if(NOT name IN_LIST present)
        file(COPY "${OFFICE_DATA}/${starting_file}" DESTINATION "${folder}" NO_SOURCE_PERMISSIONS)
    endif()
endforeach()
