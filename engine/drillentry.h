#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

/// What a kanji drill's band shows of one character: its strokes in order, its
/// count, the readings a school teaches, words that use it.
struct DrillEntry {
    /// The square the strokes are drawn on, y downwards.
    static constexpr qreal BoxSize = 109;

    struct Stroke {
        /// The start, then two control points and the end of each cubic curve.
        QList<QPointF> points;
        /// Where the stroke's number stands: by its start.
        QPointF numberAt;
    };
    /// A part of an example word: kanji with their reading, or kana with none.
    struct WordPiece {
        QString text;
        QString reading;
    };

    QString character;
    qint32 strokeCount = 0;
    QList<Stroke> strokes;
    QStringList onReadings;  ///< in katakana, taught in primary school
    QStringList kunReadings; ///< in hiragana, a "-" before the okurigana (い-きる)
    /// The Jōyō table's other readings, taught later: on, then kun.
    QStringList laterReadings;
    QList<QList<WordPiece>> words;
    QStringList meanings; ///< in English
};
