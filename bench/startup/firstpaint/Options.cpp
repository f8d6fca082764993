/*
 * Turns the command line into an Options value and prints the usage text. One index walks over
 * argv: flags are read until "--" or the first word that is not a flag, and the rest becomes the
 * command to run. A mistake ends the parse at once with a message in the caller's error string,
 * which main arguments that parse well leave untouched.
 */
#include "Options.h"

#include <charconv>
#include <ostream>
#include <string_view>

namespace firstpaint {

namespace {

// Accepts the text only if the number uses all of it: "20" passes, "20s" stops at the s and fails,
// and so does an empty text. The value may have been written even when the result is false.
template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    const auto* end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, value);
    return code == std::errc{} && stop == end;
}

} // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    int index = 1;
    // Moves index onto the value, so that the loop's own increment then steps past it: for
    // "--title Foo prog" index goes from 1 to 2 here and to 3 in the loop. The value is taken as
    // it stands, even if it begins with a dash.
    const auto valueOf = [&](std::string_view flag) -> std::optional<std::string_view> {
        if (index + 1 >= argc) {
            error = std::string(flag) + " braucht einen Wert";
            return std::nullopt;
        }
        ++index;
        return std::string_view(argv[index]);
    };
    for (; index < argc; ++index) {
        const std::string_view arg(argv[index]);
        if (arg == "--") {
            // Steps over the "--" itself, so a command whose name begins with a dash can still be
            // given.
            ++index;
            break;
        }
        if (arg == "--title") {
            const auto value = valueOf(arg);
            if (!value) {
                return std::nullopt;
            }
            options.expectedTitle = *value;
        } else if (arg == "--timeout") {
            const auto value = valueOf(arg);
            // Zero is refused. The message set below replaces the one from valueOf, so a missing
            // value and a malformed one read the same.
            if (!value || !parseNumber(*value, options.timeoutSeconds) || options.timeoutSeconds <= 0) {
                error = "--timeout braucht eine positive Zahl von Sekunden";
                return std::nullopt;
            }
        } else if (arg == "--linger") {
            const auto value = valueOf(arg);
            // Zero is allowed and means no wait, the same as leaving the flag out.
            if (!value || !parseNumber(*value, options.lingerMs) || options.lingerMs < 0) {
                error = "--linger braucht eine Zahl von Millisekunden";
                return std::nullopt;
            }
        } else if (arg == "--idle") {
            const auto value = valueOf(arg);
            if (!value || !parseNumber(*value, options.idleMs) || options.idleMs < 0) {
                error = "--idle braucht eine Zahl von Millisekunden";
                return std::nullopt;
            }
        } else if (arg == "--on-idle") {
            const auto value = valueOf(arg);
            if (!value) {
                return std::nullopt;
            }
            options.onIdleCommand = *value;
        } else if (arg == "--on-paint") {
            const auto value = valueOf(arg);
            if (!value) {
                return std::nullopt;
            }
            options.onPaintCommand = *value;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--header") {
            options.header = true;
        } else if (arg == "--columns") {
            // The only case in which the command may be empty.
            options.columnsOnly = true;
        } else if (arg.starts_with("-")) {
            // Must stay behind the known flags, since they begin with a dash too.
            error = "unbekannte Option " + std::string(arg);
            return std::nullopt;
        } else {
            // Stops without advancing, so this word becomes the command's name. In "--idle 500
            // prog --trace" the last word therefore goes to prog and does not switch on tracing
            // here.
            break;
        }
    }
    for (; index < argc; ++index) {
        options.command.emplace_back(argv[index]);
    }
    if (options.command.empty() && !options.columnsOnly) {
        error = "kein Befehl zum Starten angegeben";
        return std::nullopt;
    }
    return options;
}

void printUsage(std::ostream& out) {
    out << "Aufruf: firstpaint [--title TITEL] [--timeout SEKUNDEN] [--linger MS] [--on-paint SHELL-BEFEHL]\n"
           "                  [--idle MS] [--on-idle SHELL-BEFEHL] [--trace] [--header] [--] BEFEHL "
           "[ARGUMENTE...]\n"
           "       firstpaint --columns\n"
           "Startet BEFEHL, misst die Zeit von exec bis zum Abbilden seines Fensters und bis zum ersten\n"
           "Bild, das das ganze Fenster bedeckt, schließt es mit WM_DELETE_WINDOW und gibt eine Zeile mit\n"
           "Tabulatoren aus: Status, Zeiten in ms, Spitzen-RSS in KiB, Exit-Code, Damage-Ereignisse.\n"
           "Mit --idle wartet es nach dem Bild, bis BEFEHL so lange keine Rechenzeit mehr braucht, und\n"
           "misst auch diesen Zeitpunkt und den Spitzen-RSS bis dahin.\n";
}

} // namespace firstpaint
