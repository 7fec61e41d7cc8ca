/*
 * Runs five recorders in turn on one Studio made from the first argument; returns 2 for a wrong
 * argument count and 1 when a standard exception escapes them.
 */
#include <iostream>

#include "sounds/Studio.h"

int main(int argc, char** argv) {
    using namespace kd::synth;
    if (argc != 3) {
        std::cerr << "usage: kneedown-sounds FOLDER FLITE\n";
        return 2;
    }
    try {
        const Studio studio(argv[1]);
        RecordBike(studio);
        RecordInterface(studio);
        RecordAmbience(studio);
        RecordMusic(studio);
        RecordAnnouncer(studio, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
