# Hardening, as Debian builds its own packages (dpkg-buildflags with hardening=+all): a
# position-independent executable, stack protector and stack clash protection, control-flow
# protection, fortified libc calls in optimised builds, and a read-only relocation table that is
# bound in full at load time. On by default for every build type and every target that follows
# this file, so that a plain `cmake -S . -B build` gives the same binary as the package.
#
# Sanitizer and libFuzzer builds leave out _FORTIFY_SOURCE: its checked libc calls bypass the
# interceptors through which AddressSanitizer sees those accesses.

option(SEALWRIGHT_HARDENING "Build with Debian's hardening flags" ON)
if(NOT SEALWRIGHT_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

# PIE for executables (and PIC for the static libraries they link).
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Each flag only where the compiler knows it for this target (-fcf-protection is x86 only).
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "sealwright_has${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
  endif()
endforeach()

# Fortified libc calls need optimisation. -U first, so that a compiler that defines another level
# by default does not warn about the redefinition.
if(NOT SEALWRIGHT_SANITIZE AND NOT SEALWRIGHT_FUZZ)
  add_compile_options(
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# Relocations made read-only after start-up, with every symbol bound at load time.
check_linker_flag(CXX "LINKER:-z,relro,-z,now" sealwright_has_relro_now)
if(sealwright_has_relro_now)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
