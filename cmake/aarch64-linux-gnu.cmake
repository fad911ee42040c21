# Cross-building for 64-bit ARM Linux with Debian's cross compilers, and
# running what was built under qemu-user. Libraries for the target, such as
# libgtest-dev:arm64, come from Debian's multiarch folders, which the cross
# compilers search themselves.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

# The hardening flags are the presets' own, Debian's: the arm64 preset gives
# -mbranch-protection=standard where x86 has -fcf-protection, which is x86's.
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The target's programs never run here but through qemu; its headers,
# libraries and CMake packages are the multiarch ones.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# What the tests start themselves, the program included, the kernel hands to
# qemu through binfmt_misc; its loader and C library are libc6:arm64's.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
