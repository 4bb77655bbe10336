#pragma once

#include "readingsource.h"

#include <QList>
#include <utility>

// Readings from a fixed table of words, each found wherever it stands in a text: what
// a word dictionary gives, without one.
class FakeReadingSource : public ReadingSource {
public:
    explicit FakeReadingSource(QList<std::pair<QString, QString>> words) : m_words(std::move(words))
    {
    }

    QList<Reading> readings(QStringView text) override
    {
        QList<Reading> found;
        for (qsizetype at = 0; at < text.size();) {
            qsizetype length = 1;
            for (const auto &[word, reading] : m_words) {
                if (text.sliced(at).startsWith(word)) {
                    found.append({at, word.size(), reading});
                    length = word.size();
                    break;
                }
            }
            at += length;
        }
        ++calls;
        return found;
    }

    int calls = 0;

private:
    QList<std::pair<QString, QString>> m_words;
};
