// A shared library that defines nothing the program needs. Copied under the name of each library
// the program loads into the folder it is started from, it makes a program that took its libraries
// from there fail at once: the loader finds none of the symbols it asks for.
extern "C" int primzahl_decoy_library() {
    return 0;
}
