/*
 * Serves the built-in grade kanji lists and the gojūon kana as documents of one character a line.
 * kanji() checks the grade and takes list grade - 1 of GradeLists. document() and kanaDocument()
 * both build their document through oneCharacterALine, which makes each UTF-16 unit its own line.
 */
#include "gradekanji.h"

#include "hekiraerror.h"
#include "kana.h"

#include <QCoreApplication>
#include <array>
#include <string_view>

namespace {

#include "gradetable.inc"

// kanji() reaches list LastGrade - 1, so GradeLists must hold exactly LastGrade lists.
static_assert(GradeLists.size() == SchoolKanji::LastGrade);

constexpr std::u16string_view Gojuon = u"あいうえおかきくけこさしすせそたちつてとなにぬねの"
                                       u"はひふへほまみむめもやゆよらりるれろわをん";

TextDocument oneCharacterALine(const QString &characters)
{
    QList<TextDocument::TextLine> lines;
    // Iterating a QString visits UTF-16 units, so each unit becomes one line.
    for (const QChar character : characters) {
        lines.append({QString(character), false});
    }
    TextDocument document;
    document.setTextLines(lines);
    return document;
}

} // namespace

QStringView GradeKanji::kanji(int grade)
{
    if (grade < SchoolKanji::FirstGrade || grade > SchoolKanji::LastGrade) {
        throw HekiraError(
            QCoreApplication::translate("GradeKanji", "学年は %1 から %2 までです: %3")
                .arg(SchoolKanji::FirstGrade)
                .arg(SchoolKanji::LastGrade)
                .arg(grade));
    }
    const std::u16string_view list = GradeLists[grade - 1];
    return QStringView(list);
}

TextDocument GradeKanji::document(int grade)
{
    return oneCharacterALine(kanji(grade).toString());
}

TextDocument GradeKanji::kanaDocument(KanaScript script)
{
    QString kana = QStringView(Gojuon).toString();
    // Each kana is mapped one unit at a time, so the katakana document still has the 46 lines of
    // the hiragana one.
    if (script == KanaScript::Katakana) {
        for (QChar &c : kana) {
            c = Kana::katakana(c);
        }
    }
    return oneCharacterALine(kana);
}
