// The picture commands, wired to the page's clipboard and downloads.
#include "web/PictureCommands.h"

#include "web/CanvasTextMeasure.h"
#include "web/Clipboard.h"
#include "web/Style.h"

#include "FormPicture.h"

#include <cstdint>
#include <vector>

PictureCommands::PictureCommands(Form& form, int box)
    : m_form(form)
    , m_box(box)
{
    // Both commands compose afresh, so the picture has the form's state and zoom at the moment of
    // the command. The form keeps these handlers, which capture this object, until the destructor
    // clears them.
    m_form.lesson().OnCopyPicture = [this] {
        compose();
        dom_copy_picture(m_box);
    };
    m_form.lesson().OnSavePicture = [this] {
        compose();
        dom_save_picture(m_form.lesson().PictureFile.c_str());
    };
    m_listeners.emplace_back(m_box, "picturerefused", [this] {
        m_form.lesson().noticePictureNotCopied();
        return false;
    });
}

PictureCommands::~PictureCommands()
{
    m_form.lesson().OnCopyPicture = nullptr;
    m_form.lesson().OnSavePicture = nullptr;
}

void PictureCommands::compose()
{
    const FormPicture picture = formPicture(m_form, m_form.lesson().zoom(), canvasTextMeasure());
    const Raster& pixels = picture.pixels;
    // The cast comes before the product, so the multiplication is not done in int.
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(pixels.width()) * pixels.height());
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        const Rgb c = pixels.data()[i];
        // On a little-endian machine the lowest byte comes first: red 0x12, green 0x34, blue 0x56
        // give 0xff563412, stored as 12 34 56 ff. The top byte makes each pixel opaque.
        rgba[i] = c.r | c.g << 8 | c.b << 16 | 0xffu << 24;  // R, G, B, A in memory
    }
    dom_picture_begin(rgba.data(), pixels.width(), pixels.height(), picture.zoom);
    // The discs go in before the text, so that text over a disc stays readable.
    for (const PlacedDisc& disc : picture.text.discs)
        dom_picture_disc(disc.box.left, disc.box.top, disc.box.width, disc.box.height, cssColour(disc.colour).c_str());
    for (const PlacedRun& run : picture.text.runs)
        dom_picture_text(run.text.c_str(), cssFont(*run.font, run.pixelSize).c_str(), cssColour(run.colour).c_str(),
                         run.x, run.baseline, run.clip.left, run.clip.top, run.clip.width, run.clip.height);
}
