// strength_fold: reads UTF-8 lines on standard input and writes each folded as the common words
// are looked up (strength/lookup_fold.h) on standard output, one line for each line read, so that
// the list maker folds its words exactly as the program folds the word typed. A line that is not
// valid UTF-8 is written empty.
#include "strength/lookup_fold.h"

#include <QString>
#include <QStringDecoder>
#include <cstdlib>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string folded;
    while (std::getline(std::cin, line)) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(QByteArrayView(line.data(), qsizetype(line.size())));
        if (decoder.hasError()) {
            folded.clear();
        } else {
            folded = sealwright::fold_for_lookup(text).toStdString();
        }
        std::cout << folded << '\n';
    }
    std::cout.flush();
    return std::cout.good() ? EXIT_SUCCESS : EXIT_FAILURE;
}
