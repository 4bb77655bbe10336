#include "fakedialogs.h"
#include "qttranslations.h"
#include "radiogroup.h"
#include "recordingprinter.h"
#include "settingsstore.h"
#include "tmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The program as a teacher abroad starts it: main below sets LANG=en_US.UTF-8 and
// puts the translations in as the program's main does.
class TstEnglish : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languageOfTheUser_data();
    void languageOfTheUser();
    void windowTexts_data();
    void windowTexts();
    void statusMessage();
    void textsFitTheirControls();
    void qtsOwnTextsStayEnglish();
    void commandLine_data();
    void commandLine();
};

namespace {

// What the size hint of a radio button or check box keeps beside its text for the
// focus frame: a text this much wider than its place still shows whole.
constexpr int FocusFrame = 4;

// The window with a recording printer and scripted dialogs.
struct Window {
    QTemporaryDir home;
    SettingsStore settings{home.filePath(u"settings.ini"_s)};
    RecordingPrinter printer;
    FakeDialogs dialogs;
    TMain main{printer, dialogs, settings};
};

// The texts a control shows, joined by "|": a tab bar its tabs, a radio group its
// title and items.
QString shownTexts(const TMain &window, const QString &name)
{
    QWidget *widget = window.findChild<QWidget *>(name);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        return button->text();
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
        return texts.join(u'|');
    }
    if (auto *group = qobject_cast<RadioGroup *>(widget)) {
        QStringList texts{group->title()};
        for (int i = 0; i < group->itemCount(); ++i) {
            texts << group->item(i)->text();
        }
        return texts.join(u'|');
    }
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        return box->text() + u'|' + box->toolTip();
    }
    return widget ? widget->toolTip() : u"no control "_s + name;
}

} // namespace

void TstEnglish::languageOfTheUser_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QtTranslations::Language>("language");
    using enum QtTranslations::Language;
    QTest::newRow("en_US") << QStringList{u"en-US"_s, u"en-Latn-US"_s, u"en"_s} << English;
    QTest::newRow("en_GB") << QStringList{u"en-GB"_s, u"en-Latn-GB"_s, u"en"_s} << English;
    QTest::newRow("ja_JP") << QStringList{u"ja-JP"_s, u"ja-Jpan-JP"_s, u"ja"_s} << Japanese;
    // Unknown languages get the source: the program is for Japanese schools.
    QTest::newRow("de_DE") << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << Japanese;
    QTest::newRow("C") << QStringList{u"C"_s} << Japanese;
    QTest::newRow("none") << QStringList() << Japanese;
    // LANGUAGE lists preferences: the first of English and Japanese decides.
    QTest::newRow("LANGUAGE=de:en") << QStringList{u"de"_s, u"en"_s, u"en-US"_s} << English;
    QTest::newRow("LANGUAGE=ja:en") << QStringList{u"ja"_s, u"en"_s, u"en-US"_s} << Japanese;
    QTest::newRow("LANGUAGE=fr:ja:en") << QStringList{u"fr"_s, u"ja"_s, u"en"_s} << Japanese;
}

void TstEnglish::languageOfTheUser()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QtTranslations::Language, language);
    QCOMPARE(QtTranslations::language(uiLanguages), language);
}

void TstEnglish::windowTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texts");
    QTest::newRow("buttons") << u"BtnPreview"_s << u"Preview"_s;
    QTest::newRow("print all") << u"btnPrint"_s << u"Print all"_s;
    QTest::newRow("print page") << u"btnPartPrint"_s << u"Print page"_s;
    QTest::newRow("save PDF") << u"btnPdfSave"_s << u"Save PDF"_s;
    QTest::newRow("tabs") << u"PageControl1"_s << u"Text|Squares|More|Drill"_s;
    QTest::newRow("radio choices") << u"rgSheetKind"_s << u"Sheet|Practice|Kanji drill"_s;
    QTest::newRow("tests") << u"rgReadingTest"_s << u"Test|No|Writing|Reading"_s;
    QTest::newRow("items of the sheet options")
        << u"rgSetup"_s << u"Pattern|Trace 1|Trace 2|Trace 3|Trace 4|Copy 1|Copy 2|Copy 3"_s;
    QTest::newRow("items made with a number")
        << u"rgDrillCharacters"_s
        << u"Drill characters|Text|Grade 1|Grade 2|Grade 3|Grade 4|Grade 5|Grade 6|"
           u"Kana あ|Kana ア"_s;
    QTest::newRow("check box and tooltip")
        << u"chkTraceStyle"_s << u"Outline|Draws the characters to trace as outlines only"_s;
}

void TstEnglish::windowTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, texts);
    Window window;
    QCOMPARE(shownTexts(window.main, control), texts);
}

void TstEnglish::statusMessage()
{
    Window window;
    window.main.findChild<QPushButton *>(u"btnGradeKanji"_s)->click();
    QCOMPARE(window.main.statusMessage(),
             u"Added the 80 kanji of grade 1 (KANJIDIC2, EDRDG, CC BY-SA 3.0)."_s);
    // One line and two take the two English forms.
    const QString tooLong(40, u'あ');
    window.main.findChild<QPlainTextEdit *>(u"ExMoji"_s)->setPlainText(tooLong);
    window.main.findChild<QPushButton *>(u"BtnPreview"_s)->click();
    QCOMPARE(window.main.statusMessage(),
             u"1 line is longer than its row: what does not fit is not printed."_s);
    window.main.findChild<QPlainTextEdit *>(u"ExMoji"_s)->setPlainText(tooLong + u'\n' + tooLong);
    window.main.findChild<QPushButton *>(u"BtnPreview"_s)->click();
    QCOMPARE(window.main.statusMessage(),
             u"2 lines are longer than their rows: what does not fit is not printed."_s);
    window.main.findChild<QPushButton *>(u"btnEditLine"_s)->click();
    QCOMPARE(window.main.findChild<QDialog *>()->windowTitle(), u"Edit lines"_s);
}

// The layout is fixed: an English text longer than its Japanese must still show
// whole, on every page of the tabs and in the line editor.
void TstEnglish::textsFitTheirControls()
{
    Window window;
    window.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.main));
    window.main.findChild<QPushButton *>(u"btnEditLine"_s)->click();
    auto *tabs = window.main.findChild<QTabWidget *>(u"PageControl1"_s);
    QStringList cut;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (QAbstractButton *button : window.main.findChildren<QAbstractButton *>()) {
            // A push button shrinks its face to fit, down to a least size; one shown
            // only at times is checked hidden too.
            const bool push = qobject_cast<QPushButton *>(button) != nullptr;
            if (!push && !button->isVisible()) {
                continue;
            }
            const QString text = QString(button->text()).remove(u'&');
            const int needed =
                push ? button->fontMetrics().horizontalAdvance(text) +
                           (button->icon().isNull() ? 0 : button->iconSize().width()) + 4
                     : button->sizeHint().width() - FocusFrame;
            if (needed > button->width()) {
                cut << text;
            }
        }
        for (QComboBox *box : window.main.findChildren<QComboBox *>()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            const int field = box->style()
                                  ->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, box)
                                  .width();
            for (int i = 0; box->isVisible() && i < box->count(); ++i) {
                if (box->fontMetrics().horizontalAdvance(box->itemText(i)) > field) {
                    cut << box->itemText(i);
                }
            }
        }
        for (RadioGroup *group : window.main.findChildren<RadioGroup *>()) {
            if (group->isVisible() &&
                group->fontMetrics().horizontalAdvance(group->title()) > group->width() - 16) {
                cut << group->title();
            }
        }
        // Captions sized by their own text: inside their page, clear of the controls
        // beside them (a bevel may hold them).
        for (QLabel *label : window.main.findChildren<QLabel *>()) {
            QWidget *page = label->parentWidget();
            if (!label->isVisible() || page == &window.main) {
                continue;
            }
            if (label->geometry().right() >= page->width()) {
                cut << label->text();
            }
            for (QWidget *other : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect place = other->geometry();
                if (other != label && other->isVisible() && place.intersects(label->geometry()) &&
                    !place.contains(label->geometry())) {
                    cut << label->text();
                }
            }
        }
    }
    cut.removeDuplicates(); // the line editor is seen beside every tab
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
}

void TstEnglish::qtsOwnTextsStayEnglish()
{
    // Qt's Japanese catalogue is not loaded over the English: its dialogs keep their own.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Look in:"_s);
}

void TstEnglish::commandLine_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    const QStringList help{u"--help"_s};
    QTest::newRow("help, en_US") << u"en_US.UTF-8"_s << help << 0
                                 << u"Usage: hekira [OPTION]... [TEXTFILE|-]"_s;
    QTest::newRow("help, en_GB") << u"en_GB.UTF-8"_s << help << 0
                                 << u"Usage: hekira [OPTION]... [TEXTFILE|-]"_s;
    QTest::newRow("help, ja_JP") << u"ja_JP.UTF-8"_s << help << 0
                                 << u"使い方: hekira [オプション] [テキストファイル|-]"_s;
    QTest::newRow("help, de_DE") << u"de_DE.UTF-8"_s << help << 0
                                 << u"使い方: hekira [オプション] [テキストファイル|-]"_s;
    QTest::newRow("help, C") << u"C"_s << help << 0
                             << u"使い方: hekira [オプション] [テキストファイル|-]"_s;
    QTest::newRow("a mistake")
        << u"en_US.UTF-8"_s << QStringList{u"--trace"_s, u"-"_s, u"--cells"_s, u"3"_s} << 2
        << u"hekira: --cells cannot take the value \"3\". Valid values: 4,"_s;
    // Made in platform/, while the sheet is written.
    QTest::newRow("an output error")
        << u"en_US.UTF-8"_s << QStringList{u"--png"_s, u"/nonexistent/sheet.png"_s} << 1
        << u"hekira: Cannot create the file \"/nonexistent/sheet.png\"."_s;
}

// The program itself: its command line is read and answered in the user's language.
void TstEnglish::commandLine()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QProcess hekira;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LANG"_s, lang);
    hekira.setProcessEnvironment(environment);
    hekira.start(QStringLiteral(HEKIRA_EXECUTABLE), arguments);
    QVERIFY(hekira.waitForFinished(60000));
    QCOMPARE(hekira.exitCode(), exitCode);
    const QString output = QString::fromUtf8(exitCode == 0 ? hekira.readAllStandardOutput()
                                                           : hekira.readAllStandardError());
    QVERIFY2(output.startsWith(firstLine), qPrintable(output));
}

int main(int argc, char **argv)
{
    // A teacher abroad: English wherever the desktop says, whatever this machine says.
    qputenv("LANG", "en_US.UTF-8");
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        qunsetenv(variable);
    }
    QApplication application(argc, argv);
    QtTranslations::install(application);
    TstEnglish test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english.moc"
