# Runs at install time: makes the office's folders and copies in its starting files. What the dealer edits (lists,
# settings, letters, the forms list) is copied only where it is not there yet; the help files belong to the programs,
# so each installation brings the newest.
cmake_policy(VERSION 3.25)
get_filename_component(office "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program_files KS/KS_HLP.RTF VEQ/VEQ_HLP.RTF ORV/ORV_HLP.RTF)

foreach(folder KS/FORMS DEALS PRINTS VEQ/photo/Thumb ORV)
    file(MAKE_DIRECTORY "${office}/${folder}")
endforeach()

file(GLOB_RECURSE starting_files RELATIVE "${OFFICE_DATA}" "${OFFICE_DATA}/*")
foreach(starting_file IN LISTS starting_files)
    get_filename_component(folder "${office}/${starting_file}" DIRECTORY)
    get_filename_component(name "${starting_file}" NAME)

    # The programs match names without regard to case, so "finco.txt" counts as "FINCO.TXT".
    string(TOLOWER "${name}" wanted)
    set(present "")
    file(GLOB names RELATIVE "${folder}" "${folder}/*")
    foreach(candidate IN LISTS names)
        string(TOLOWER "${candidate}" lowered)
        if(lowered STREQUAL wanted)
            set(present "${candidate}")
        endif()
    endforeach()

    if(NOT present)
        file(COPY "${OFFICE_DATA}/${starting_file}" DESTINATION "${folder}" NO_SOURCE_PERMISSIONS)
    elseif(starting_file IN_LIST program_files)
        file(COPY_FILE "${OFFICE_DATA}/${starting_file}" "${folder}/${present}" ONLY_IF_DIFFERENT)
    endif()
endforeach()
