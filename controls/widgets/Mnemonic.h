#pragma once

#include <QString>

// A caption read for its accelerator: "&" before a character marks that character, which is shown
// underlined, and "&&" shows one "&".
struct Mnemonic {
    // The caption as it is shown, without the marks.
    QString Shown;
    // The first marked character, or a null character when none is marked.
    QChar Letter;
};

Mnemonic ReadMnemonic(const QString& Caption);
