/*
 * Reads a caption in one pass: "R&&D &Go" gives Shown "R&D Go" and Letter "G"; a trailing "&"
 * stays visible.
 */
#include "Mnemonic.h"

Mnemonic ReadMnemonic(const QString& Caption) {
    Mnemonic read;
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == u'&' && i + 1 < Caption.size()) {
            ++i;
            if (read.Letter.isNull() && Caption[i] != u'&') {
                read.Letter = Caption[i];
            }
        }
        read.Shown += Caption[i];
    }
    return read;
}
