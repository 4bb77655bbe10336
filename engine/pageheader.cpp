/*
 * Whitens the page and draws the header as the settings ask: the date and name fields, the print
 * number, the question sentence, and the answer mark on answer pages. Every place is in reference
 * units, scaled at each call. The print number is parsed into settings.PrintNumber before it is
 * drawn. A parse that throws stops the header there, so the name and sentence are left undrawn.
 */
#include "pageheader.h"

#include "printnumber.h"

namespace {

constexpr Color White = 0xFFFFFF;
constexpr Color Black = 0x000000;

// A header text: font height and top-left corner, in reference units.
struct HeaderPlace {
    int height;
    int x;
    int y;
};

constexpr HeaderPlace DatePlace{8, 14, 16};
constexpr HeaderPlace PrintNumberPlace{6, 14, 8};
constexpr HeaderPlace NamePlace{16, 120, 12};
constexpr HeaderPlace SentencePlace{10, 14, 36};
constexpr HeaderPlace AnswerMarkPlace{12, 60, 14};

constexpr QStringView DateField = u"月　日";
constexpr QStringView NameField = u"（　　　　　　　　　　　）";
constexpr QStringView AnswerMark = u"こたえ";

const QByteArray &printNumberFace(int direction)
{
    // Encoded once and kept. The @ face is the vertical form, used when the direction is 0.
    static const QByteArray vertical = Cp932::encode(u"@ＭＳ 明朝");
    static const QByteArray horizontal = Cp932::encode(u"ＭＳ 明朝");
    return direction == 0 ? vertical : horizontal;
}

// The page white, edge to edge.
void blankPage(DrawingSurface &surface, const DrawScale &scale)
{
    // Brush and pen are both white, so the rectangle's outline vanishes into its fill, from the
    // page corner to the last reference pixel scaled.
    surface.setBrushStyle(BrushStyle::Solid);
    surface.setBrushColor(White);
    surface.setPenColor(White);
    // Pen width and style stay as the surface holds them: solid and 1 after any page.
    surface.Rectangle(0, 0, scale.Scaled(DrawScale::ReferenceWidth - 1),
                      scale.Scaled(DrawScale::ReferenceHeight - 1));
    // The pen goes back to black for the grid outlines and guides drawn after.
    surface.setPenColor(Black);
}

void drawHeaderTexts(DrawingSurface &surface, const DrawScale &scale, SheetSettings &settings)
{
    const auto drawText = [&](const HeaderPlace &place, QStringView text) {
        surface.setFontHeight(scale.Scaled(place.height));
        surface.TextOut(scale.Scaled(place.x), scale.Scaled(place.y), text);
    };
    if (settings.DatePrint == 1) {
        drawText(DatePlace, DateField);
    }
    if (settings.PrnNumPrint == 1) {
        surface.setFontFace(printNumberFace(settings.DocDirection));
        // The number is written back into the settings, so later readers of PrintNumber see what
        // this page printed.
        settings.PrintNumber = PrintNumber::parse(settings.PrnNumText);
        drawText(PrintNumberPlace, PrintNumber::headerText(settings.PrintNumber));
        // Restored so that the name and sentence draw in the sheet's face.
        surface.setFontFace(settings.UseFont);
    }
    if (settings.NamePrint == 1) {
        drawText(NamePlace, NameField);
    }
    // The sentence is drawn on every page, even when empty. It is kept as CP932 bytes and decoded
    // on each draw.
    drawText(SentencePlace, Cp932::decode(settings.QuestionMes));
}

} // namespace

void DrawPageHeader(DrawingSurface &surface, const DrawScale &scale, SheetSettings &settings,
                    bool answerPage)
{
    blankPage(surface, scale);
    surface.setFontFace(settings.UseFont);
    surface.setFontColor(Black);
    drawHeaderTexts(surface, scale, settings);
    if (answerPage) {
        // The answer colour is used only for the mark. The font goes back to black so the rows
        // start black.
        surface.setFontColor(settings.AnswerColor);
        surface.setFontHeight(scale.Scaled(AnswerMarkPlace.height));
        surface.TextOut(scale.Scaled(AnswerMarkPlace.x), scale.Scaled(AnswerMarkPlace.y),
                        AnswerMark);
        surface.setFontColor(Black);
    }
}
