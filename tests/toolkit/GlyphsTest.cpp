// Every character of every text of every language has a glyph of its own in
// each face the desktop draws text in: the read-out's, the caption's, the
// names', the tour's, and the application's, which the menu, the help, the
// dialogs and a title drawn by Qt use. A glyph that only another face has counts as
// missing: Qt would draw it from that face, in another style, and where no
// face has it, as a box.
#include "Catalogue.h"
#include "ShownWindow.h"
#include "qt/Fonts.h"
#include "qt/SceneView.h"

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>
#include <iomanip>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Face {
    std::string what;  // where the desktop draws in it
    QFont font;
};

struct Missing {
    std::string language;
    std::string key;
    char32_t character;
    std::string face;
};

std::string describe(const Face& face)
{
    const QFontInfo info(face.font);
    return face.what + " (" + info.family().toStdString() + (info.bold() ? " bold" : "") + ")";
}

// The raw font is the one file that Qt takes for the face, without the
// faces it falls back on, so a glyph it would borrow is not found in it.
std::vector<Missing> missingGlyphs(std::span<const Catalogue> catalogues, const std::vector<Face>& faces)
{
    std::vector<Missing> missing;
    for (const Face& face : faces) {
        const QRawFont raw = QRawFont::fromFont(face.font);
        for (const Catalogue& catalogue : catalogues)
            for (const auto& [key, text] : catalogue.texts) {
                std::set<char32_t> seen;
                for (const char32_t c : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4())
                    if (c >= U' ' && seen.insert(c).second && !raw.supportsCharacter(c))
                        missing.push_back({std::string(catalogue.code), std::string(key), c, describe(face)});
            }
    }
    return missing;
}

std::string utf8(char32_t c)
{
    return QString::fromUcs4(&c, 1).toStdString();
}

void report(const std::vector<Missing>& missing)
{
    for (const Missing& m : missing)
        ADD_FAILURE() << m.language << " '" << m.key << "': U+" << std::hex << std::uppercase << std::setw(4)
                      << std::setfill('0') << unsigned(m.character) << " '" << utf8(m.character)
                      << "' has no glyph in " << m.face;
}

} // namespace

TEST(Glyphs, EveryTextOfEveryLanguageHasItsGlyphsInEveryFaceTheDesktopDrawsIn)
{
    const ShownWindow shown;
    TForm1& form = *shown.form;
    const FormWindow* window = shown.window.get();
    ASSERT_TRUE(form.lesson().perform(Command::Labels));
    QApplication::processEvents();
    const FontSpec& tour = form.lesson().TourFont;

    std::vector<Face> faces = {
        {"the read-out", window->viewOf(form.Label1)->font()},
        {"the caption", window->viewOf(form.Label2)->font()},
        {"the tour", fontOf(tour, tour.pixelSize)},
        {"the menu", QApplication::font("QMenu")},
        {"the help's text", QApplication::font("QLabel")},
        {"the buttons", QApplication::font("QPushButton")},
        {"the title", QApplication::font()},
    };
    // The help's headings and keys are bold.
    QFont bold = QApplication::font("QLabel");
    bold.setBold(true);
    faces.push_back({"the help's headings", bold});
    QFont tourBold = fontOf(tour, tour.pixelSize);  // its headings and questions
    tourBold.setBold(true);
    faces.push_back({"the tour's headings", tourBold});
    const auto* scene = static_cast<SceneView*>(window->viewOf(form.Panel2));
    ASSERT_FALSE(scene->annotations().runs().empty());
    for (const PaintedText::Run& run : scene->annotations().runs())
        faces.push_back({"the names", run.font});

    std::set<std::pair<QString, bool>> distinct;
    std::vector<Face> used;
    for (const Face& face : faces) {
        const QRawFont raw = QRawFont::fromFont(face.font);
        ASSERT_TRUE(raw.isValid()) << describe(face);
        if (distinct.insert({raw.familyName() + ' ' + raw.styleName(), face.font.bold()}).second)
            used.push_back(face);
    }
    const std::span<const Catalogue> catalogues = bakedCatalogues();
    ASSERT_FALSE(catalogues.empty());
    report(missingGlyphs(catalogues, used));
}

// The check itself, on a small catalogue: a character that an installed
// face has but the face in question has not (Armenian, in DejaVu Sans and
// not in Liberation Serif) is found, with its language and key, and so is
// one that no face has (an Egyptian hieroglyph); the rest is not.
TEST(Glyphs, ACharacterOnlyAnotherFaceOrNoFaceHasIsFoundMissing)
{
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"name", "Napětí: 0,2 В"},
        {"read-out", "Ա 0,2V"},
        {"title", "Skrzevid \xF0\x93\x80\x80"},
    };
    const Catalogue catalogue{"xx", texts};
    QFont serif(QStringLiteral("Liberation Serif"));
    ASSERT_EQ(QFontInfo(serif).family(), QStringLiteral("Liberation Serif"));
    const std::vector<Missing> missing = missingGlyphs({&catalogue, 1}, {{"the serif", serif}});
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(std::pair(missing[0].key, missing[0].character), std::pair(std::string("read-out"), U'\u0531'));
    EXPECT_EQ(std::pair(missing[1].key, missing[1].character), std::pair(std::string("title"), U'\U00013000'));
    EXPECT_EQ(missing[0].language, "xx");
    EXPECT_EQ(missing[0].face, "the serif (Liberation Serif)");
}
