// firstpaint: times a program's window from outside the program, from exec to its first complete
// paint on the X server, and reads the program's peak resident memory when it has closed.

#include "Measurement.h"
#include "Options.h"
#include "Report.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    const auto options = firstpaint::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "firstpaint: " << error << '\n';
        firstpaint::printUsage(std::cerr);
        return 2;
    }
    if (options->columnsOnly) {
        firstpaint::printHeader(std::cout);
        return 0;
    }
    try {
        const firstpaint::Report report = firstpaint::measure(*options);
        if (options->header) {
            firstpaint::printHeader(std::cout);
        }
        firstpaint::printReport(std::cout, report);
        return report.status == "ok" ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "firstpaint: " << failure.what() << '\n';
        return 2;
    }
}
