// A library built under libcrypto's file name, libcrypto.so.3, that holds none of its functions:
// a wrong library that the dynamic loader finds first where its folder is on LD_LIBRARY_PATH.
extern "C" int sealwright_not_libcrypto() {
    return 0;
}
