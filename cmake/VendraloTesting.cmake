# The tests' own fonts (tests/support/fonts.conf.in): a text draws the same
# pixels on every machine, whichever fonts it has installed. Only the files of
# fonts-dejavu-core, linked into the build tree: fonts-dejavu-extra shares
# their folder and is not on every machine.
set(VENDRALO_TEST_FONT_DIR "${CMAKE_BINARY_DIR}/test-fonts/fonts")
set(VENDRALO_TEST_FONT_CACHE "${CMAKE_BINARY_DIR}/test-fonts/cache")
set(VENDRALO_TEST_FONTCONFIG "${CMAKE_BINARY_DIR}/test-fonts/fonts.conf")
file(REMOVE_RECURSE "${VENDRALO_TEST_FONT_DIR}" "${VENDRALO_TEST_FONT_CACHE}")
file(MAKE_DIRECTORY "${VENDRALO_TEST_FONT_DIR}")
foreach(font DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold)
    set(file "/usr/share/fonts/truetype/dejavu/${font}.ttf")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "The tests render with DejaVu: ${file} is missing; install fonts-dejavu-core (scripts/install-deps).")
    endif()
    file(CREATE_LINK "${file}" "${VENDRALO_TEST_FONT_DIR}/${font}.ttf" SYMBOLIC)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/tests/support/fonts.conf.in ${VENDRALO_TEST_FONTCONFIG} @ONLY)

# vendralo_add_test(NAME n SOURCES files... [LIBRARIES libs...] [GUI])
# Every test runs with HOME and the XDG folders pointed into its own folder in the
# build tree, so no test reads or writes the user's settings, scores or caches.
# GUI tests run under the real xcb platform (the caller runs ctest under xvfb-run);
# all others use the offscreen platform.
function(vendralo_add_test)
    cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBRARIES})
    target_compile_definitions(${T_NAME} PRIVATE
        VENDRALO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VENDRALO_BUILD_RESOURCE_DIR="${VENDRALO_BUILD_RESOURCE_DIR}")
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(home "${CMAKE_BINARY_DIR}/test-home/${T_NAME}")
    if(T_GUI)
        set(platform "xcb")
    else()
        set(platform "offscreen")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        FIXTURES_REQUIRED vendralo_test_homes
        ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/runtime;XDG_PICTURES_DIR=${home}/Pictures;QT_QPA_PLATFORM=${platform};LC_ALL=C.UTF-8;LANG=en_US.UTF-8;LANGUAGE=en;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;FONTCONFIG_FILE=${VENDRALO_TEST_FONTCONFIG}")
    set_property(GLOBAL APPEND PROPERTY VENDRALO_TEST_HOMES "${home}")
endfunction()
