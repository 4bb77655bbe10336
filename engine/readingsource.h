#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// Where the readings of a line's kanji come from: a word dictionary in the
/// program, a fixed table in tests.
class ReadingSource {
public:
    /// A reading over part of a text, in hiragana.
    struct Reading {
        qsizetype start = 0; ///< in UTF-16 units of the text
        qsizetype length = 0;
        QString reading;
    };

    virtual ~ReadingSource() = default;

    /// The readings of the kanji of one line's text, in order, none overlapping.
    /// Throws HekiraError when the source cannot be read.
    virtual QList<Reading> readings(QStringView text) = 0;
};
