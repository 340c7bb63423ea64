# Installs the router library into a fresh prefix and builds two hosts against it: one
# through the CMake package, one through pkg-config with nothing but the compiler. Both
# include every installed header, so a header that includes one that is not installed, or
# that needs a folder outside the exported include path, fails the check; both hosts run.
#
#   cmake -DBUILD_DIR=<the library's build folder> -DWORK_DIR=<scratch folder>
#         -DHOST_DIR=<host sources> -DGENERATOR=<generator> -DCXX=<compiler> [-DLAUNCHER=<launcher>]
#         [-DCONFIG=<configuration>] [-DCXX_FLAGS=<flags>] [-DLINK_FLAGS=<flags>] -P InstallCheck.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "failed (${rc}): ${command}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(generated ${WORK_DIR}/generated)
file(REMOVE_RECURSE ${WORK_DIR})
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})

# Every installed header lies in the library's own folder, include/quillon, which is the
# root of the hosts' include path.
file(GLOB_RECURSE headers LIST_DIRECTORIES false RELATIVE ${prefix}/include ${prefix}/include/*)
if(NOT headers)
  message(FATAL_ERROR "no headers installed under ${prefix}/include")
endif()
set(includes "")
foreach(header IN LISTS headers)
  if(NOT header MATCHES "^quillon/")
    message(FATAL_ERROR "installed outside include/quillon: include/${header}")
  endif()
  string(SUBSTRING "${header}" 8 -1 header)
  string(APPEND includes "#include <${header}>\n")
endforeach()
file(WRITE ${generated}/InstalledHeaders.h "${includes}")
file(WRITE ${prefix}/include/OutsideProbe.h "")

separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")

# Host 1: find_package(Quillon) and Quillon::quillon.
run(${CMAKE_COMMAND} -S ${HOST_DIR} -B ${WORK_DIR}/cmake-host -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}" -DGENERATED_DIR=${generated})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-host)
run(${WORK_DIR}/cmake-host/host)

# Host 2: the compiler with pkg-config's flags alone.
find_program(PKG_CONFIG pkg-config REQUIRED)
file(GLOB_RECURSE pc_file ${prefix}/*/quillon.pc)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
foreach(what cflags libs)
  execute_process(COMMAND ${PKG_CONFIG} --${what} quillon OUTPUT_VARIABLE ${what}
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config finds no quillon.pc in ${prefix}")
  endif()
  separate_arguments(${what} UNIX_COMMAND "${${what}}")
endforeach()
execute_process(COMMAND ${PKG_CONFIG} --variable=libdir quillon OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
run(${LAUNCHER} ${CXX} ${cxx_flags} ${cflags} -I${generated} ${HOST_DIR}/Host.cpp -o ${WORK_DIR}/pkg-config-host
  ${libs} ${link_flags} -Wl,-rpath,${libdir})
run(${WORK_DIR}/pkg-config-host)
