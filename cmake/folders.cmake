# Every source file below `folder`.
function(ironlane_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Adds every direct subfolder of `folder` that has a CMakeLists.txt.
function(ironlane_add_subfolders folder)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
    foreach(list ${lists})
        get_filename_component(subfolder ${list} DIRECTORY)
        add_subdirectory(${subfolder})
    endforeach()
endfunction()
