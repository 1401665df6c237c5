#include "tests/strength/word_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>

namespace word_lists {

QByteArray valid_list(bool with_planted_word, int fillers) {
    QList<QByteArray> words{common_word};
    if (with_planted_word) {
        words.append(planted_word);
    }
    for (int i = 0; i < fillers; ++i) {
        words.append("w" + QByteArray::number(i).rightJustified(5, '0'));
    }
    std::sort(words.begin(), words.end());
    QByteArray list = "\t" + QByteArray::number(fillers + 2) + "\n";
    for (qsizetype i = 0; i < words.size(); ++i) {
        const bool first = words[i] == common_word || words[i] == planted_word;
        list += words[i] + "\t" + QByteArray::number(first ? 1 : i + 2) + "\n";
    }
    return list;
}

qsizetype line_start(const QByteArray& list, qsizetype at) {
    return list.lastIndexOf('\n', at - 1) + 1;
}

bool write_file(const QString& path, const QByteArray& contents) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

} // namespace word_lists
