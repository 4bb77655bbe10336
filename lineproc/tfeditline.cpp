/*
 * Builds the "データの加工" dialog at fixed pixel positions, chains its tab order, and turns its
 * controls into one LineOperations::Edit. The "編集" group decides through EnablingByOption which of
 * the count scroll bar and the "文字数指定" group are enabled. The read-only field echoes the scroll
 * bar's value through sbLineChange. OK reads chosenEdit, hands it to the memo's rewrite and
 * accepts. The index of a "編集" item is used directly as the Operation value, so the item order and
 * the enum order must stay the same.
 */
#include "tfeditline.h"

#include "gridgeometry.h"
#include "memolines.h"
#include "radiogroup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace {

using namespace Qt::StringLiterals;

// Sizes and positions in pixels for a fixed-size dialog laid out for a 12-pixel font.
constexpr QSize ClientSize(362, 147);
constexpr QRect EditOptionRect(16, 8, 161, 131);
constexpr QRect LineRect(272, 24, 73, 19);
constexpr QRect LineNumRect(224, 24, 33, 20);
constexpr QRect OkRect(183, 112, 84, 25);
constexpr QRect CancelRect(272, 112, 84, 25);
constexpr QRect MojiNumRect(192, 50, 162, 56);
constexpr QPoint Label1Position(192, 8);
constexpr int FontPixels = 12;
// Top of the scroll bar's range, so Repeat and InsertBlankLines take a count of 1 to 5.
constexpr int MaxCount = 5;

// Which controls each item of "編集" enables: line count, width.
struct Enabling {
    bool count;
    bool width;
};
// One entry for each "編集" item, in item order; an index outside this table changes no enabling.
constexpr std::array<Enabling, 5> EnablingByOption{{
    {true, false},  // 全行複製
    {true, false},  // 空白行挿入
    {false, false}, // ひらがな→カタカナ変換
    {false, false}, // カタカナ→ひらがな変換
    {false, true},  // 文字数の変更
}};

} // namespace

TFEditLine::TFEditLine(MemoLines &exMoji, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_exMoji(exMoji)
{
    setWindowTitle(tr("データの加工"));
    setModal(false);
    setFixedSize(ClientSize);
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPixelSize(FontPixels);
    setFont(font);

    // Created in tab order.
    m_editOption = new RadioGroup(tr("編集"),
                                  {tr("全行複製"), tr("空白行挿入"), tr("ひらがな→カタカナ変換"),
                                   tr("カタカナ→ひらがな変換"), tr("文字数の変更")},
                                  1, this);
    m_editOption->setObjectName(u"rgEditOption"_s);
    m_editOption->setGeometry(EditOptionRect);

    // A page step of 1 makes a click in the trough move by one, as the arrows do.
    m_line = new QScrollBar(Qt::Horizontal, this);
    m_line->setObjectName(u"sbLine"_s);
    m_line->setGeometry(LineRect);
    m_line->setRange(1, MaxCount);
    m_line->setSingleStep(1);
    m_line->setPageStep(1);
    m_line->setFocusPolicy(Qt::StrongFocus);

    // Starts at "1" to match the scroll bar's minimum; sbLineChange keeps it in step afterwards.
    m_lineNum = new QLineEdit(u"1"_s, this);
    m_lineNum->setObjectName(u"edtLineNum"_s);
    m_lineNum->setGeometry(LineNumRect);
    m_lineNum->setReadOnly(true);

    m_ok = new QPushButton(u"OK"_s, this);
    m_ok->setObjectName(u"BitBtn1"_s);
    m_ok->setGeometry(OkRect);
    m_ok->setDefault(true);

    m_cancel = new QPushButton(tr("キャンセル"), this);
    m_cancel->setObjectName(u"BitBtn2"_s);
    m_cancel->setGeometry(CancelRect);

    m_mojiNum = new RadioGroup(tr("文字数指定"), cellCountTexts(), 4, this);
    m_mojiNum->setObjectName(u"rgMojiNum"_s);
    m_mojiNum->setGeometry(MojiNumRect);

    auto *label1 = new QLabel(tr("行数指定"), this);
    label1->setObjectName(u"Label1"_s);
    label1->move(Label1Position);
    label1->adjustSize();

    // Each call to chain links the widget before to the one given, so the order of the calls below
    // is the tab order.
    QWidget *previous = m_editOption->item(0);
    const auto chain = [&previous](QWidget *next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 1; i < m_editOption->itemCount(); ++i) {
        chain(m_editOption->item(i));
    }
    chain(m_line);
    chain(m_lineNum);
    chain(m_ok);
    chain(m_cancel);
    for (int i = 0; i < m_mojiNum->itemCount(); ++i) {
        chain(m_mojiNum->item(i));
    }

    // The connections come before setItemIndex(0), and the width group is then disabled
    // explicitly, because item 0 enables only the count controls.
    connect(m_line, &QScrollBar::valueChanged, this, &TFEditLine::sbLineChange);
    connect(m_editOption, &RadioGroup::itemIndexChanged, this, &TFEditLine::rgEditOptionClick);
    connect(m_ok, &QPushButton::clicked, this, &TFEditLine::BitBtn1Click);
    connect(m_cancel, &QPushButton::clicked, this, &TFEditLine::BitBtn2Click);

    m_editOption->setItemIndex(0);
    m_mojiNum->setEnabled(false);

    // Centres the dialog on the primary screen's available area; with no screen it keeps its
    // default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TFEditLine::sbLineChange()
{
    m_lineNum->setText(QString::number(m_line->value()));
}

void TFEditLine::chooseRewrap(int widthIndex)
{
    // Selecting the Rewrap item by its enum value relies on the item order matching the enum
    // order.
    m_editOption->setItemIndex(int(LineOperations::Operation::Rewrap));
    m_mojiNum->setItemIndex(widthIndex);
}

void TFEditLine::rgEditOptionClick()
{
    const int option = m_editOption->itemIndex();
    // Guards against an index of -1, meaning no item is chosen, or any index past the table.
    if (option < 0 || option >= int(EnablingByOption.size())) {
        return;
    }
    const Enabling enabling = EnablingByOption[option];
    m_lineNum->setEnabled(enabling.count);
    m_line->setEnabled(enabling.count);
    m_mojiNum->setEnabled(enabling.width);
}

void TFEditLine::BitBtn1Click()
{
    const LineOperations::Edit edit = chosenEdit();
    // The edit is captured by value; an empty memo is handed back unchanged rather than rewritten.
    m_exMoji.rewrite([edit](const LineList &lines) {
        return lines.count() > 0 ? LineOperations::apply(lines, edit) : lines;
    });
    accept();
}

void TFEditLine::BitBtn2Click()
{
    reject();
}

LineOperations::Edit TFEditLine::chosenEdit() const
{
    // The cast holds because the item order matches the enum order. Every other operation takes
    // the scroll bar's count, which Edit's contract ignores for the kana conversions.
    const auto operation = static_cast<LineOperations::Operation>(m_editOption->itemIndex());
    if (operation != LineOperations::Operation::Rewrap) {
        return {operation, m_line->value()};
    }
    // The width of the chosen "文字数指定" item. Under Edit's contract it is 0 when none is chosen, and
    // rewrap then keeps the lines.
    return {operation, CellCountAt(m_mojiNum->itemIndex())};
}
