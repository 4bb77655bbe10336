#include "wordreader.h"

#include "characters.h"
#include "hekiraerror.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <mecab.h>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The feature that holds the reading: 品詞,細分類1,細分類2,細分類3,活用型,活用形,原形,読み,発音.
constexpr int ReadingField = 7;

QByteArrayView field(const char *feature, int index)
{
    const char *start = feature;
    for (int i = 0; i < index; ++i) {
        start = std::strchr(start, ',');
        if (start == nullptr) {
            return {};
        }
        ++start;
    }
    const char *end = std::strchr(start, ',');
    return end == nullptr ? QByteArrayView(start) : QByteArrayView(start, end);
}

// The part of speech of a person's name (城内 きうち, where a school text has じょうない).
constexpr QByteArrayView PersonName = "名詞,固有名詞,人名";

// How many of MeCab's best paths are searched for another reading of a name.
constexpr int NamePaths = 4;

// The UTF-16 position of each UTF-8 character start, -1 inside a character: a
// four-byte character is a surrogate pair, any other one unit (a lone surrogate is
// written as U+FFFD).
std::vector<qsizetype> utf16Positions(QStringView text, const QByteArray &bytes)
{
    std::vector<qsizetype> positions(size_t(bytes.size()) + 1, -1);
    qsizetype position = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if ((lead & 0xC0) != 0x80) {
            positions[size_t(i)] = position;
            position += lead >= 0xF0 ? 2 : 1;
        }
    }
    positions[size_t(bytes.size())] = text.size();
    return positions;
}

// The words of one path through the text, and whether each is a person's name of
// more than one character: one of one kanji is mostly a word cut where a line ends
// (明 あきら of 明日), which no other path reads better.
QList<WordReader::Word> pathWords(QStringView text, const MeCab::Node *node,
                                  const QByteArray &bytes, const std::vector<qsizetype> &positions,
                                  QList<bool> &names)
{
    QList<WordReader::Word> words;
    // A character a word at most.
    words.reserve(text.size());
    names.reserve(text.size());
    qsizetype done = 0;
    for (; node != nullptr; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) {
            continue;
        }
        const qsizetype offset = node->surface - bytes.constData();
        const qsizetype start = positions[size_t(offset)];
        const qsizetype end = positions[size_t(offset + node->length)];
        // Nodes follow one another on character boundaries; one that did not would
        // cut a character, and is left out.
        if (start < done || end < start) {
            continue;
        }
        // Only a word with kanji needs its reading: kana read as written.
        const bool kanji = Characters::hasKanji(text.sliced(start, end - start));
        const QByteArrayView reading = kanji ? field(node->feature, ReadingField) : "*";
        words.append({start, end, reading == "*" ? QString() : QString::fromUtf8(reading)});
        names.append(QByteArrayView(node->feature).startsWith(PersonName) &&
                     Characters::codePointLength(text, start) < end - start);
        done = end;
    }
    return words;
}

} // namespace

void WordReader::TaggerDeleter::operator()(MeCab::Tagger *tagger) const
{
    MeCab::deleteTagger(tagger);
}

WordReader::WordReader(const QString &dictionary)
{
    QByteArrayList arguments{"hekira"};
    if (!dictionary.isEmpty()) {
        arguments << "--dicdir" << QFile::encodeName(dictionary);
    }
    std::vector<char *> argv;
    for (QByteArray &argument : arguments) {
        argv.push_back(argument.data());
    }
    m_tagger.reset(MeCab::createTagger(int(argv.size()), argv.data()));
    if (!m_tagger) {
        throw HekiraError(
            QCoreApplication::translate("WordReader", "MeCab の辞書を読み込めません。%1")
                .arg(QString::fromLocal8Bit(MeCab::getLastError())));
    }
    const MeCab::DictionaryInfo *info = m_tagger->dictionary_info();
    const QByteArray charset = QByteArray(info->charset).toLower().replace('-', "");
    if (charset != "utf8") {
        throw HekiraError(
            QCoreApplication::translate("WordReader",
                                        "MeCab の辞書 \"%1\" は UTF-8 ではありません (%2)。")
                .arg(QFile::decodeName(info->filename), QString::fromLatin1(info->charset)));
    }
}

WordReader::~WordReader() = default;

QList<WordReader::Word> WordReader::words(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    const std::vector<qsizetype> positions = utf16Positions(text, bytes);
    const MeCab::Node *node = m_tagger->parseToNode(bytes.constData(), size_t(bytes.size()));
    if (node == nullptr) {
        throw HekiraError(
            QCoreApplication::translate("WordReader", "MeCab は「%1」を解析できません。%2")
                .arg(text, QString::fromLocal8Bit(m_tagger->what())));
    }
    QList<bool> names;
    QList<Word> words = pathWords(text, node, bytes, positions, names);
    // The next best paths, for the words the best one takes for names.
    if (!names.contains(true) ||
        !m_tagger->parseNBestInit(bytes.constData(), size_t(bytes.size()))) {
        return words;
    }
    m_tagger->nextNode();
    for (int path = 1; path < NamePaths && names.contains(true); ++path) {
        const MeCab::Node *other = m_tagger->nextNode();
        if (other == nullptr) {
            break;
        }
        QList<bool> otherNames;
        const QList<Word> otherWords = pathWords(text, other, bytes, positions, otherNames);
        for (qsizetype w = 0; w < words.size(); ++w) {
            if (!names[w]) {
                continue;
            }
            const auto same = std::ranges::find_if(otherWords, [&](const Word &word) {
                return word.start == words[w].start && word.end == words[w].end;
            });
            if (same != otherWords.end() && !otherNames[same - otherWords.begin()] &&
                !same->reading.isEmpty()) {
                words[w].reading = same->reading;
                names[w] = false;
            }
        }
    }
    return words;
}
