# cmake "-DHOMES=a;b;c" -P PrepareTestHomes.cmake
foreach(home IN LISTS HOMES)
    file(REMOVE_RECURSE "${home}")
    file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/cache" "${home}/Pictures")
    file(MAKE_DIRECTORY "${home}/runtime")
    file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
