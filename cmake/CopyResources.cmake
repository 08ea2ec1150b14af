# cmake -DSRC=<resources> -DDST=<share/vendralo> -P CopyResources.cmake
# Copies the content the program reads at run time; what is not there yet is skipped.
file(MAKE_DIRECTORY "${DST}")
foreach(item Cards Sounds)
    if(IS_DIRECTORY "${SRC}/${item}")
        file(COPY "${SRC}/${item}" DESTINATION "${DST}")
    endif()
endforeach()
if(EXISTS "${SRC}/Vendralo.png")
    file(COPY "${SRC}/Vendralo.png" DESTINATION "${DST}")
endif()
