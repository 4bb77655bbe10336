/*
 * Lists the faces a sheet can use, each drawn in its own face, with a sample line below that is
 * redrawn in whichever face is current. showSample runs on every change of the current item and
 * keeps OK enabled only while an item is selected. face() reads the selection after the dialog
 * closes, giving an empty string when nothing is selected.
 */
#include "fontfacedialog.h"

#include "cp932.h"
#include "fontfaces.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize DialogSize(320, 420);
constexpr int FacePixels = 15;
constexpr int SamplePixels = 24;
// A fixed sample mixing kanji, hiragana, katakana and half-width katakana, so the look of each
// script in the face can be judged.
const QString SampleText = u"永 あいう アイウ ｱｲｳ"_s;

// The face name is CP932-encoded before FontFaces resolves it to a family; a fixed pixel size
// keeps list rows and the sample a steady height.
QFont fontOf(const QString &face, int pixels)
{
    QFont font(FontFaces::family(Cp932::encode(face)));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

FontFaceDialog::FontFaceDialog(const QString &current, QWidget *parent)
    : QDialog(parent), m_faces(new QListWidget(this)), m_sample(new QLabel(this))
{
    setWindowTitle(tr("ﾌｫﾝﾄの設定"));
    m_faces->setObjectName(u"lstFace"_s);
    for (const QString &face : FontFaces::choices()) {
        auto *item = new QListWidgetItem(face, m_faces);
        item->setFont(fontOf(face, FacePixels));
        // Only an exact match is preselected; when current is not in the list, no item is current
        // and OK starts disabled.
        if (face == current) {
            m_faces->setCurrentItem(item);
        }
    }
    m_sample->setObjectName(u"lblSample"_s);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Twice the sample's pixel size (48), so the label does not collapse when it is empty.
    m_sample->setMinimumHeight(SamplePixels * 2);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(u"OK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));

    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("書体(&F):"), this);
    caption->setBuddy(m_faces);
    layout->addWidget(caption);
    layout->addWidget(m_faces);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);
    resize(DialogSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_faces, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_faces, &QListWidget::currentItemChanged, this, &FontFaceDialog::showSample);
    // Run once by hand so that the OK button and the sample match the preselection before any
    // change signal fires.
    showSample();
    m_faces->setFocus();
}

QString FontFaceDialog::face() const
{
    const QListWidgetItem *item = m_faces->currentItem();
    return item ? item->text() : QString();
}

void FontFaceDialog::showSample()
{
    const QString chosen = face();
    // With nothing selected, OK is disabled and the sample is cleared, so the dialog cannot be
    // accepted without a face.
    m_ok->setEnabled(!chosen.isEmpty());
    m_sample->setText(chosen.isEmpty() ? QString() : SampleText);
    m_sample->setFont(fontOf(chosen, SamplePixels));
}
